#include "content/Templates/Templates.h"

#include "content/Templates/PageTemplates.h"
#include "content/Templates/ToastTemplate.h"

namespace Content {

Templates Templates::Build() {
    Templates templates;
    templates.toast = ToastTemplate::Build();
    templates.loginPage = PageTemplates::BuildLoginPage();
    templates.mainPage = PageTemplates::BuildMainPage();
    return templates;
}

}  // namespace Content
