/*
 * Publishes the second passenger through Instance and registers its delayed removal, which only
 * destroys the object and leaves the door alone.
 */
#include "WalktoBus1.h"

#include "platform/ClassBuilder.h"

namespace kerbside {

const ClassInfo& WalktoBus1::StaticClass() {
    static const ClassInfo info = DescribeClass<WalktoBus1>("WalktoBus1", [](ClassBuilder<WalktoBus1>& c) {
        c.StaticField("Instance", &WalktoBus1::Instance)
            .Method("StartWalking", &WalktoBus1::StartWalking)
            .Method("DestroyChar", &WalktoBus1::DestroyChar);
    });
    return info;
}

void WalktoBus1::Start() { Instance = this; }

void WalktoBus1::DestroyChar() { RemoveSelf(); }

}  // namespace kerbside
