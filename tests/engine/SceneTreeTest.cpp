/*
 * Checks the life of objects in the scene tree: lookup, destruction, component queries, copies of
 * templates, reparenting and scene loads. The tests build objects by hand or load the fixture
 * scenes and templates, drive frames through the driver, and read the outcome from the tree and
 * from the probes' journal. Destruction and scene loads have an immediate and an end-of-frame
 * half, so where a test steps the frame is part of what it checks.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Ref;
using probes::journal;
using probes::Probe;

class SceneTreeTest : public testing_support::EngineTest {
protected:
    // The journal is shared by the whole process, so lines from an earlier test would break the
    // exact comparisons below.
    void SetUp() override { journal().clear(); }
};

TEST_F(SceneTreeTest, FindsSeeActiveObjectsFirstInCreationOrderAndChildLookupSeesInactive) {
    GameObject* first = make("Twin");
    GameObject* second = make("Twin");
    GameObject* parent = make("Parent");
    GameObject* hidden = make("Hidden", parent);
    GameObject* leaf = make("Leaf", hidden);
    // Switches off the middle of the chain Parent, Hidden, Leaf. Leaf keeps its own active flag
    // but is inactive through its parent, which the last two checks tell apart.
    hidden->setActive(false);
    first->setTag("Marker");
    second->setTag("Marker");

    EXPECT_EQ(engine().find("Twin"), first);
    EXPECT_EQ(engine().findWithTag("Marker"), first);
    first->setActive(false);
    // With the first twin inactive, the same name now gives the second one, and the tag search
    // drops the first as well.
    EXPECT_EQ(engine().find("Twin"), second);
    EXPECT_EQ(engine().findAllWithTag("Marker"), std::vector<GameObject*>{second});

    EXPECT_EQ(engine().find("Leaf"), nullptr) << "global finds skip inactive objects";
    EXPECT_EQ(parent->findChild("Hidden/Leaf"), leaf);
    // The bare name "Leaf" finds nothing, yet the path does: it starts at the active Parent and
    // goes down by child lookup, which sees inactive objects.
    EXPECT_EQ(engine().find("Parent/Hidden/Leaf"), leaf);
    EXPECT_EQ(parent->findChild("hidden"), nullptr) << "names match exactly";
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
}

TEST_F(SceneTreeTest, DestroyTakesEffectAtOnceAndFreesAtTheEndOfTheFrame) {
    GameObject* box = make("Box");
    GameObject* child = make("Child", box);
    // The create step runs inside addComponent, before the label is set on the next line. That is
    // why the journal expects "create probe" but "destroy child".
    Probe* probe = child->addComponent<Probe>();
    probe->label = "child";
    Ref<GameObject> boxRef = box;
    Ref<Probe> probeRef = probe;
    // A weak pointer watches the memory without keeping it alive; a shared one would make the
    // final expiry check fail.
    std::weak_ptr<engine::Object> memory = box->weak_from_this();

    engine().destroy(box);
    EXPECT_FALSE(boxRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(engine().findIncludingInactive("Child"), nullptr);
    EXPECT_EQ(journal(), std::vector<std::string>({"create probe", "destroy child"}));
    EXPECT_FALSE(memory.expired()) << "memory stays until the end of the frame";

    // The raw pointer may still be passed here because the memory lasts until the frame ends.
    // After stepFrame it would dangle.
    engine().destroy(box);  // twice is harmless
    engine().destroy(static_cast<GameObject*>(nullptr));
    driver().stepFrame();
    EXPECT_TRUE(memory.expired());
}

TEST_F(SceneTreeTest, HandlesToDestroyedTargetsReadAsNone) {
    Ref<GameObject> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.get(), nullptr);
    GameObject* a = make("A");
    Ref<GameObject> ref = a;
    EXPECT_EQ(ref.get(), a);
    engine().destroy(a);
    driver().stepFrame();
    // Checked on both sides of the release: the destroy call empties the handle, and freeing the
    // memory must not make it look alive again.
    EXPECT_FALSE(ref) << "still none after the memory is gone";
}

TEST_F(SceneTreeTest, ComponentsByExactAndBaseTypeSeveralOfOneType) {
    GameObject* o = make("O");
    Probe* plain = o->addComponent<Probe>();
    auto* loud = o->addComponent<probes::LoudProbe>();
    Probe* second = o->addComponent<Probe>();
    // A lookup by type also matches derived types and gives the first match in the order of
    // adding, so asking for the base Component gives `plain` too.
    EXPECT_EQ(o->getComponent<Probe>(), plain);
    EXPECT_EQ(o->getComponentExact<probes::LoudProbe>(), loud);
    EXPECT_EQ(o->getComponent<engine::Component>(), plain);
    EXPECT_EQ(o->getComponents<Probe>(), (std::vector<Probe*>{plain, loud, second}));
    o->removeComponent(plain);
    // With `plain` gone, the LoudProbe is the next match for Probe, ahead of `second`.
    EXPECT_EQ(o->getComponent<Probe>(), loud);
    EXPECT_EQ(o->addComponent("NoSuchType"), nullptr);
    // Adding by string goes through the registered type names. The result is a base pointer, hence
    // the cast.
    EXPECT_NE(dynamic_cast<Probe*>(o->addComponent("Probe")), nullptr);
}

TEST_F(SceneTreeTest, InstantiateNamesTheCopyAfterTheTemplateRoot) {
    GameObject* copy = engine().instantiate("Fixture/Box");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Box(Clone)");
    EXPECT_EQ(copy->localPosition(), (engine::Vec3{0, 120, 0}));
    Probe* probe = copy->getComponent<Probe>();
    EXPECT_EQ(probe->other.get(), copy->findChild("Lid")) << "references resolve inside the copy";
    EXPECT_EQ(journal(), std::vector<std::string>{"create box"}) << "the inactive lid is not created yet";

    // Activating the lid runs its delayed create step at once, with no frame in between.
    copy->findChild("Lid")->setActive(true);
    EXPECT_EQ(journal().back(), "create lid");

    GameObject* again = engine().instantiate(copy);
    ASSERT_NE(again, nullptr);
    // The copy is named after its source, which is already "Box(Clone)", so the suffix is added a
    // second time.
    EXPECT_EQ(again->name(), "Box(Clone)(Clone)");
    EXPECT_EQ(engine().instantiate("Fixture/Nothing"), nullptr);
    EXPECT_EQ(engine().instantiate("../Scenes/Tree"), nullptr) << "no path leaves the assets";
}

TEST_F(SceneTreeTest, TemplatesNestInsideTemplates) {
    GameObject* holder = engine().instantiate("Fixture/Nested");
    ASSERT_NE(holder, nullptr);
    GameObject* inner = holder->findChild("InnerBox");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->localPosition(), (engine::Vec3{5, 5, 0}));
    // The reference must lead to the lid of this inner box, even though the box is itself part of
    // a larger template.
    EXPECT_EQ(inner->getComponent<Probe>()->other.get(), inner->findChild("Lid"));
}

TEST_F(SceneTreeTest, AComponentMayDestroyItsOwnObjectFromItsCreateStep) {
    GameObject* doomed = engine().instantiate("Fixture/SelfDestroying");
    EXPECT_EQ(doomed, nullptr) << "a copy gone in its own create step reads as none";
    EXPECT_EQ(engine().find("Doomed(Clone)"), nullptr);
    driver().stepFrames(2);
    // Two frames later there is still no "start doomed": an object destroyed in its create step
    // never reaches its start step.
    EXPECT_EQ(journal(), std::vector<std::string>({"create doomed", "destroy doomed"}));
}

TEST_F(SceneTreeTest, ReparentingKeepsTheLocalTransformAndRefusesCycles) {
    GameObject* a = make("A");
    GameObject* b = make("B", a);
    b->setLocalPosition({0, 120, 0});
    GameObject* c = make("C");
    c->setLocalPosition({10, 10, 0});
    b->setParent(c);
    EXPECT_EQ(b->parent(), c);
    EXPECT_EQ(b->localPosition(), (engine::Vec3{0, 120, 0}));
    // The local position stays (0, 120, 0) under the new parent at (10, 10, 0), so the world
    // position becomes (10, 130, 0).
    EXPECT_EQ(b->worldPosition(), (engine::Vec3{10, 130, 0}));
    // C is already the parent of B, so this would close a loop. The call changes nothing and C
    // stays without a parent.
    c->setParent(b);
    EXPECT_EQ(c->parent(), nullptr) << "a parent inside its own subtree is refused";
    EXPECT_TRUE(a->children().empty());
}

TEST_F(SceneTreeTest, KeptObjectsSurviveSceneLoadsWithTheirRoutinesAndCalls) {
    ASSERT_TRUE(engine().loadSceneNow("Other"));
    GameObject* service = engine().find("Service");
    ASSERT_NE(service, nullptr);
    Probe* probe = service->getComponent<Probe>();
    // Both the routine and the delayed call start in "Other" and come due after the switch to
    // "Tree", so they show that pending work moves along with the kept object.
    probe->startRoutine("waitThenLog", 1.0f);
    probe->invoke("tick", 1.0);

    engine().loadScene("Tree");
    EXPECT_EQ(engine().sceneName(), "Other") << "the load waits for the end of the frame";
    driver().stepFrame();
    EXPECT_EQ(engine().sceneName(), "Tree");
    EXPECT_EQ(engine().find("Plain"), nullptr);
    EXPECT_EQ(engine().find("Service"), service);
    // Goes a little past the one second that both the wait and the call need.
    driver().advance(1.1);
    EXPECT_NE(std::find(journal().begin(), journal().end(), "service waited"), journal().end());
    EXPECT_NE(std::find(journal().begin(), journal().end(), "tick service"), journal().end());

    EXPECT_FALSE(engine().loadSceneNow("NoSuchScene"));
    EXPECT_EQ(engine().sceneName(), "Tree") << "a failed load keeps the current scene";
}

TEST_F(SceneTreeTest, ASceneIsBuiltWholeBeforeAnyCreateStepRuns) {
    ASSERT_TRUE(engine().loadSceneNow("Tree"));
    Probe* manager = engine().find("Manager")->getComponent<Probe>();
    // The manager looks the other object up in its own create step, which runs first. It can be
    // found only if the whole scene exists by then.
    EXPECT_TRUE(manager->foundOnCreate) << "a later object of the scene is found from an earlier create step";
    EXPECT_EQ(manager->other.get(), engine().findIncludingInactive("UI/Hidden/Deep"));
    EXPECT_EQ(journal(), std::vector<std::string>({"create manager", "create late"}));
    driver().stepFrame();
    EXPECT_EQ(journal(), std::vector<std::string>({"create manager", "create late", "start manager", "start late"}));
    EXPECT_EQ(manager->updates, 1) << "start runs before the first frame's update";
}
