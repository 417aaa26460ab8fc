// The world pose stamp, on which physics relies to skip objects that did not move: every transform
// write, on the object or on any parent, and every change of parent must make it grow. Also the
// world setters, which undo the parents' transforms.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/GameObject.h"

namespace kerbside {

namespace {

// The root is moved and yawed and the middle scales by 2, so the leaf's world and local values
// differ. The root owns the middle, which owns the leaf; the plain pointers only refer to them.
struct Chain {
    GameObject root{"Root"};
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    Chain() {
        middle = &root.AddChild(std::make_unique<GameObject>("Middle"));
        leaf = &middle->AddChild(std::make_unique<GameObject>("Leaf"));
        root.SetLocalPosition({1, 2, 3});
        root.SetLocalEulerAngles({0, 90, 0});
        middle->SetLocalScale({2, 2, 2});
    }
};

}  // namespace

TEST(GameObjectTransformTest, EveryTransformWriteUpTheChainMakesTheStampGrow) {
    const std::function<void(GameObject&)> writes[] = {
        [](GameObject& o) {
            o.SetLocalPosition({4, 0, 0});
        },
        [](GameObject& o) {
            o.SetLocalRotation(Quaternion::Euler({0, 10, 0}));
        },
        [](GameObject& o) {
            o.SetLocalEulerAngles({5, 0, 0});
        },
        [](GameObject& o) {
            o.SetLocalScale({3, 3, 3});
        },
        [](GameObject& o) {
            o.SetPosition({0, 1, 0});
        },
        [](GameObject& o) {
            o.SetRotation(Quaternion::Euler({0, 0, 20}));
        },
        [](GameObject& o) {
            o.Rotate({0, 15, 0});
        },
        [](GameObject& o) {
            o.Translate({0, 0, 1});
        },
        [](GameObject& o) {
            o.LookAt({10, 0, 10});
        },
    };
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        // Each kind of write gets a new chain. Within it the leaf's stamp is read again before
        // each target, so the rise caused by writing the root can't pass for one caused by writing
        // the middle or the leaf.
        Chain chain;
        for (GameObject* written : {&chain.root, chain.middle, chain.leaf}) {
            const std::uint64_t before = chain.leaf->WorldPoseStamp();
            writes[i](*written);
            EXPECT_GT(chain.leaf->WorldPoseStamp(), before) << "write " << i << " on " << written->Name();
        }
    }
}

TEST(GameObjectTransformTest, ChangingParentMakesTheStampGrow) {
    Chain chain;
    chain.middle->SetLocalPosition({0, 0, 50});  // the middle's share of the stamp exceeds the new parent's
    const std::uint64_t attached = chain.leaf->WorldPoseStamp();
    // The leaf now belongs to this pointer and has no parents. A stamp made up only from the
    // current chain could fall here, as the middle's share is gone, and a reader comparing stamps
    // would miss the move.
    std::unique_ptr<GameObject> leaf = chain.middle->DetachChild(*chain.leaf);
    const std::uint64_t detached = leaf->WorldPoseStamp();
    EXPECT_GT(detached, attached);
    GameObject other("Other");
    GameObject& moved = other.AddChild(std::move(leaf));
    EXPECT_GT(moved.WorldPoseStamp(), detached);
}

TEST(GameObjectTransformTest, WorldSettersUndoTheParentsTransforms) {
    Chain chain;
    // Relative to the root this is (6, -3, 1); undoing the yaw of 90 gives (-1, -3, 6), and
    // undoing the middle's scale leaves a local position of (-0.5, -1.5, 3).
    chain.leaf->SetPosition({7, -1, 4});
    EXPECT_NEAR(chain.leaf->Position().x, 7, 1e-4f);
    EXPECT_NEAR(chain.leaf->Position().y, -1, 1e-4f);
    EXPECT_NEAR(chain.leaf->Position().z, 4, 1e-4f);
    chain.leaf->SetRotation(Quaternion::Euler({0, 30, 0}));
    EXPECT_NEAR(chain.leaf->Rotation().EulerAngles().y, 30, 1e-3f);
    // World yaw 30 under the root's 90 is -60 locally, which reads back as 300 because angles are
    // reported from 0 up to 360.
    EXPECT_NEAR(chain.leaf->LocalEulerAngles().y, 300, 1e-3f)
        << "read from the rotation, relative to the parent";
}

}  // namespace kerbside
