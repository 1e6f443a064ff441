#include "services/Store/LoginDialog.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/Ui/DialogBuilder.h"
#include "services/Ui/DialogColors.h"

namespace Services::Store {

void LoginDialog::Show(std::vector<std::string> scopes, std::function<void(LoginOutcome)> done) {
    using Ui::DialogBuilder;
    using Ui::DialogColors;
    Engine::GameObject* root = DialogBuilder::Open(kName);
    Engine::Transform* panel =
        DialogBuilder::Panel(root->transform(), "Panel", {0.0f, 0.0f}, {860.0f, 760.0f}, DialogColors::Sheet)
            ->transform();
    DialogBuilder::Panel(panel, "Header", {0.0f, 300.0f}, {860.0f, 160.0f}, DialogColors::Brand);
    DialogBuilder::Caption(panel, "Title", "游戏商店 账号登录", 56, {0.0f, 300.0f}, {800.0f, 120.0f});
    const bool publicProfile = std::find(scopes.begin(), scopes.end(), "public_profile") != scopes.end();
    DialogBuilder::Caption(
        panel, "Scope",
        publicProfile ? "Lumeko 将获得以下权限：\n你的公开信息（昵称、头像）" : "Lumeko 请求登录你的商店账号",
        40, {0.0f, 80.0f}, {760.0f, 220.0f}, DialogColors::Ink);

    // One answer only: the first press closes the dialog and the other button with it.
    auto answer = std::make_shared<std::function<void(LoginOutcome)>>(std::move(done));
    Engine::Ref<Engine::GameObject> dialog(root);
    auto choose = [answer, dialog](LoginOutcome outcome) {
        if (!*answer) return;
        auto report = std::exchange(*answer, nullptr);
        if (dialog) Engine::Object::Destroy(dialog.get());
        report(outcome);
    };
    DialogBuilder::Choice(panel, kLoginButton, "登录", {0.0f, -140.0f}, {640.0f, 120.0f}, DialogColors::Brand,
                          [choose] { choose(LoginOutcome::LoggedIn); });
    DialogBuilder::Choice(panel, kCancelButton, "取消", {0.0f, -290.0f}, {640.0f, 110.0f},
                          DialogColors::Quiet, [choose] { choose(LoginOutcome::Cancelled); });
}

}  // namespace Services::Store
