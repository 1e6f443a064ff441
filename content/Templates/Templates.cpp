/*
 * Runs the page, toast and pop-up builders one after another and gathers the results in one struct
 * of references, returned by value.
 */
#include "content/Templates/Templates.h"

#include "content/Templates/LoginPageTemplate.h"
#include "content/Templates/MainPageTemplate.h"
#include "content/Templates/PopupTemplates.h"
#include "content/Templates/RewardTemplates.h"
#include "content/Templates/ToastTemplate.h"

namespace Content {

Templates Templates::Build() {
    Templates templates;
    templates.toast = ToastTemplate::Build();
    templates.loginPage = LoginPageTemplate::Build();
    templates.mainPage = MainPageTemplate::Build();
    templates.slotMachines = PopupTemplates::BuildSlotMachines();
    templates.spiritGacha = PopupTemplates::BuildSpiritGacha();
    // The loot label and hit marks are kept as separate templates, so each can be cloned without
    // the others.
    templates.dropUI = RewardTemplates::BuildDropUI();
    templates.criticalUI = RewardTemplates::BuildCriticalUI();
    templates.missUI = RewardTemplates::BuildMissUI();
    return templates;
}

}  // namespace Content
