/*
 * Draws the real-name dialog and, for a minor, the play-time check that follows it. The buttons of
 * one dialog share an Answer, which holds the dialog and the report callback; giving an answer
 * empties the callback, closes the dialog and then reports. Choosing the minor range reports
 * nothing yet: the callback moves on to the second dialog, whose button reports either the period
 * restriction or a successful login. After such a login a timer uses a copy of the callback to
 * report the end of the hour.
 */
#include "services/Store/ComplianceDialog.h"

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/Store/ComplianceCode.h"
#include "services/Ui/DialogBuilder.h"
#include "services/Ui/DialogColors.h"
#include "services/Ui/ServiceHost.h"

namespace Services::Store {
namespace {

using Ui::DialogBuilder;
using Ui::DialogColors;

constexpr int kMinorHourStart = 20;

/// Seconds left of the minors' hour now, or 0 outside it.
int MinorSecondsLeft() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_wday counts from Sunday = 0, so 5, 6 and 0 are Friday, Saturday and Sunday.
    const bool weekend = local.tm_wday == 5 || local.tm_wday == 6 || local.tm_wday == 0;
    if (!weekend || local.tm_hour != kMinorHourStart) return 0;
    // At 20:15:30 this gives 3600 - 900 - 30 = 2670 seconds.
    return 3600 - local.tm_min * 60 - local.tm_sec;
}

/// The dialog as one object: the first answer closes it and is the only one reported.
struct Answer {
    Engine::Ref<Engine::GameObject> dialog;
    // Empty once an answer was given or the callback moved to the next dialog.
    ComplianceDialog::Report report;

    void Give(int code, const std::string& message) {
        if (!report) return;
        // The callback is emptied before anything else happens, so a second tap or a call made
        // from inside the report finds nothing to send.
        auto send = std::exchange(report, nullptr);
        if (dialog) Engine::Object::Destroy(dialog.get());
        // Sent last, after the dialog's removal was requested, so the receiver can open its own
        // screen.
        send(code, message);
    }
};

// Builds the panel and title bar both dialogs share and returns the panel's transform, to which
// the callers attach their texts and buttons.
Engine::Transform* Sheet(Engine::GameObject* root, const char* title) {
    Engine::Transform* panel =
        DialogBuilder::Panel(root->transform(), "Panel", {0.0f, 0.0f}, {880.0f, 1000.0f}, DialogColors::Sheet)
            ->transform();
    DialogBuilder::Panel(panel, "Header", {0.0f, 420.0f}, {880.0f, 160.0f}, DialogColors::Brand);
    DialogBuilder::Caption(panel, "Title", title, 56, {0.0f, 420.0f}, {760.0f, 120.0f});
    return panel;
}

void ShowPlayTimeCheck(const std::shared_ptr<Answer>& answer) {
    Engine::GameObject* root = DialogBuilder::Open(std::string(ComplianceDialog::kName) + "PlayTime");
    // Moves the callback out of the first answer, so that Give on it now returns at once and only
    // the new dialog can report.
    auto next = std::make_shared<Answer>(Answer{root, std::exchange(answer->report, nullptr)});
    Engine::Transform* panel = Sheet(root, "防沉迷提示");
    // Read once when the dialog opens; the verdict, the button label and the timer all use this
    // value.
    const int secondsLeft = MinorSecondsLeft();
    DialogBuilder::Caption(panel, "Rule",
                           "根据规定，未成年人仅可在周五、周六、周日\n的 20:00 至 21:00 进行游戏。", 40,
                           {0.0f, 190.0f}, {800.0f, 200.0f}, DialogColors::Ink);
    // Minutes are rounded up: 61 seconds show as (61 + 59) / 60 = 2, and a single second still
    // shows as 1.
    DialogBuilder::Caption(panel, "Verdict",
                           secondsLeft > 0
                               ? "本次还可游戏 " + std::to_string((secondsLeft + 59) / 60) + " 分钟"
                               : "当前不在可游戏时段",
                           48, {0.0f, 0.0f}, {800.0f, 120.0f}, DialogColors::Warn);
    DialogBuilder::Choice(panel, ComplianceDialog::kPlayTimeOkButton, secondsLeft > 0 ? "进入游戏" : "知道了",
                          {0.0f, -300.0f}, {640.0f, 120.0f}, DialogColors::Brand, [next, secondsLeft] {
                              if (secondsLeft <= 0) {
                                  next->Give(ComplianceCode::PeriodRestriction, "outside the minors' hours");
                                  return;
                              }
                              // Must be copied before Give, which empties `report`; the timer
                              // below needs it for the second result.
                              ComplianceDialog::Report later = next->report;
                              next->Give(ComplianceCode::LoginSuccess, "minor within the allowed hour");
                              // The service keeps watching the clock and answers again when the hour ends.
                              Ui::ServiceHost::Get().After(static_cast<float>(secondsLeft), [later] {
                                  // Goes around Give, which allows one answer only, so the
                                  // receiver must expect this code after a LoginSuccess.
                                  later(ComplianceCode::DurationLimit, "the minors' hour is over");
                              });
                          });
}

}  // namespace

void ComplianceDialog::Show(const ComplianceOption& option, Report report) {
    Engine::GameObject* root = DialogBuilder::Open(kName);
    // Each button's handler holds a share of this answer, which keeps it alive as long as a
    // handler exists.
    auto answer = std::make_shared<Answer>(Answer{root, std::move(report)});
    Engine::Transform* panel = Sheet(root, "实名认证");
    DialogBuilder::Caption(panel, "Ask", "根据国家规定，游戏用户需完成实名认证。\n请选择你的年龄段：", 40,
                           {0.0f, 230.0f}, {800.0f, 200.0f}, DialogColors::Ink);
    DialogBuilder::Choice(panel, kUnder12Button, "未满12周岁", {0.0f, 70.0f}, {640.0f, 110.0f},
                          DialogColors::Brand,
                          [answer] { answer->Give(ComplianceCode::AgeLimit, "under 12"); });
    DialogBuilder::Choice(panel, kMinorButton, "12至17周岁", {0.0f, -70.0f}, {640.0f, 110.0f},
                          DialogColors::Brand, [answer] {
                              // Give is not called on this path, so the first dialog has to be
                              // removed here before the second opens.
                              if (answer->dialog) Engine::Object::Destroy(answer->dialog.get());
                              ShowPlayTimeCheck(answer);
                          });
    DialogBuilder::Choice(panel, kAdultButton, "18周岁及以上", {0.0f, -210.0f}, {640.0f, 110.0f},
                          DialogColors::Brand,
                          [answer] { answer->Give(ComplianceCode::LoginSuccess, "adult"); });
    if (option.showSwitchAccount)
        DialogBuilder::Choice(panel, kSwitchButton, "切换账号", {-170.0f, -380.0f}, {300.0f, 100.0f},
                              DialogColors::Quiet,
                              [answer] { answer->Give(ComplianceCode::SwitchAccount, "switch account"); });
    // Centred at x = 0 when alone; with the switch button shown, the two sit at 170 and -170.
    DialogBuilder::Choice(panel, kExitButton, "退出游戏", {option.showSwitchAccount ? 170.0f : 0.0f, -380.0f},
                          {300.0f, 100.0f}, DialogColors::Quiet,
                          [answer] { answer->Give(ComplianceCode::Exited, "exited"); });
    // Closing the dialog counts as an answer too, so the caller hears that verification stopped.
    DialogBuilder::Choice(
        panel, kCloseButton, "×", {380.0f, 420.0f}, {100.0f, 100.0f}, DialogColors::Brand,
        [answer] { answer->Give(ComplianceCode::RealNameStopped, "real-name verification stopped"); });
}

}  // namespace Services::Store
