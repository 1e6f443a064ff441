#include "content/Configs/SettingsReader.h"

#include <regex>

#include "content/Configs/ConfigError.h"
#include "content/Configs/JsonFile.h"
#include "content/Configs/RowReader.h"

namespace Content {
namespace {

/// A text field that must match `form`; the complaint describes the form, never the value.
std::string Checked(const RowReader& settings, const char* field, const std::regex& form,
                    const char* expected) {
    std::string value = settings.String(field);
    if (!std::regex_match(value, form)) settings.Fail(field, std::string("expected ") + expected);
    return value;
}

}  // namespace

Configs::GameSettings SettingsReader::Read(const Engine::FileSource& files, const std::string& name) {
    const nlohmann::json document = JsonFile::Read(files, name, kMaxFileBytes);
    if (!document.is_object()) throw ConfigError(files.PathOf(name) + ": expected an object");
    const RowReader settings(document, files.PathOf(name), 0);
    Configs::GameSettings result;
    result.clientId =
        Checked(settings, "clientId", std::regex("[a-z0-9]{18}"), "18 lower-case letters and digits");
    result.clientToken =
        Checked(settings, "clientToken", std::regex("[A-Za-z0-9]{40}"), "40 letters and digits");
    result.adAppId = Checked(settings, "adAppId", std::regex("[0-9]{7}"), "7 decimal digits");
    result.adCodeId = Checked(settings, "adCodeId", std::regex("[0-9]{9}"), "9 decimal digits");
    result.siteBaseUrl = Checked(settings, "siteBaseUrl",
                                 std::regex("https?://[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*(:[0-9]{1,5})?"),
                                 "http:// or https:// and a host name, with no path");
    return result;
}

}  // namespace Content
