#include "content/Configs/SettingsReader.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "content/Configs/ConfigError.h"
#include "content/Configs/JsonFile.h"
#include "content/Configs/RowReader.h"

namespace Content {
namespace {

// "https://", the longest name DNS allows and ":65535".
constexpr std::size_t kMaxSiteAddress = 8 + 253 + 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || IsDigit(c); }
bool IsLetterOrDigit(char c) { return IsLowerOrDigit(c) || (c >= 'A' && c <= 'Z'); }
bool IsHostCharacter(char c) { return IsLetterOrDigit(c) || c == '-'; }

bool AllOf(std::string_view text, bool (*allowed)(char)) {
    return std::all_of(text.begin(), text.end(), allowed);
}

/// `length` characters, each `allowed`.
auto Exactly(std::size_t length, bool (*allowed)(char)) {
    return [length, allowed](std::string_view text) { return text.size() == length && AllOf(text, allowed); };
}

/// "http://" or "https://", a host name of letters, digits and '-' in labels joined by single dots,
/// and an optional port of 1 to 5 digits: a site's base address, with no path. Read in one pass,
/// so an address of any length costs no stack.
bool IsSiteAddress(std::string_view text) {
    if (text.size() > kMaxSiteAddress) return false;
    if (text.starts_with("https://"))
        text.remove_prefix(8);
    else if (text.starts_with("http://"))
        text.remove_prefix(7);
    else
        return false;
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = text.substr(colon + 1);
        if (port.empty() || port.size() > 5 || !AllOf(port, &IsDigit)) return false;
        text = text.substr(0, colon);
    }
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        const std::string_view label = text.substr(start, dot - start);
        if (label.empty() || !AllOf(label, &IsHostCharacter)) return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

/// A text field that must have the form `isForm` checks; the complaint describes the form, never
/// the value.
std::string Checked(const RowReader& settings, const char* field,
                    const std::function<bool(std::string_view)>& isForm, const std::string& expected) {
    std::string value = settings.String(field);
    if (!isForm(value)) settings.Fail(field, "expected " + expected);
    return value;
}

}  // namespace

Configs::GameSettings SettingsReader::Read(const Engine::FileSource& files, const std::string& name) {
    const nlohmann::json document = JsonFile::Read(files, name, kMaxFileBytes);
    if (!document.is_object()) throw ConfigError(JsonFile::Name(files, name) + ": expected an object");
    const RowReader settings(document, JsonFile::Name(files, name), 0);
    Configs::GameSettings result;
    result.clientId =
        Checked(settings, "clientId", Exactly(18, &IsLowerOrDigit), "18 lower-case letters and digits");
    result.clientToken =
        Checked(settings, "clientToken", Exactly(40, &IsLetterOrDigit), "40 letters and digits");
    result.adAppId = Checked(settings, "adAppId", Exactly(7, &IsDigit), "7 decimal digits");
    result.adCodeId = Checked(settings, "adCodeId", Exactly(9, &IsDigit), "9 decimal digits");
    result.siteBaseUrl = Checked(settings, "siteBaseUrl", &IsSiteAddress,
                                 "http:// or https:// and a host name, with no path, at most " +
                                     std::to_string(kMaxSiteAddress) + " characters");
    return result;
}

}  // namespace Content
