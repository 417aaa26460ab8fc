/*
 * Lists the result screens' class descriptions by pointer, without owning them; a class added to
 * these screens needs its own entry here.
 */
#include "ResultClasses.h"

#include "FailReasonView.h"
#include "LevelComplete.h"
#include "LevelCompleteNew.h"
#include "LevelFail.h"
#include "StarsPanel.h"

namespace kerbside {

std::vector<const ClassInfo*> ResultClasses() {
    return {&LevelComplete::StaticClass(), &LevelCompleteNew::StaticClass(), &LevelFail::StaticClass(),
            &StarsPanel::StaticClass(), &FailReasonView::StaticClass()};
}

}  // namespace kerbside
