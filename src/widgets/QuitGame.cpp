/*
 * Shows and hides a confirmation panel and quits through the world, with the panel's active state
 * as the only memory of the question.
 */
#include "QuitGame.h"

#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& QuitGame::StaticClass() {
    static const ClassInfo info = DescribeClass<QuitGame>("QuitGame", [](ClassBuilder<QuitGame>& c) {
        c.Field("confirmPanel", &QuitGame::confirmPanel)
            .Method("Ask", &QuitGame::Ask)
            .Method("Confirm", &QuitGame::Confirm)
            .Method("Cancel", &QuitGame::Cancel);
    });
    return info;
}

void QuitGame::Ask() { confirmPanel->SetActive(true); }

void QuitGame::Cancel() { confirmPanel->SetActive(false); }

void QuitGame::Confirm() {
    // A call while the question is hidden does nothing.
    if (!confirmPanel->ActiveSelf()) return;
    world().Quit();
}

}  // namespace kerbside
