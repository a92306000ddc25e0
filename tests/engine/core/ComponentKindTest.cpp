// Type tests answered once per class (ComponentKind.h): the same answers as a
// dynamic_cast for classes, derived classes and mixin interfaces, asked first or
// looked up, and once the table has grown past its first size.
#include "engine/core/ComponentKind.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct Listens {
    virtual ~Listens() = default;
    int heard = 0;
};

class Shape : public engine::Component {
    VANTLE_COMPONENT(Shape)
};

class Circle : public Shape {
    VANTLE_COMPONENT(Circle)
};

// The interface second: its subobject does not start where the component does.
class Button : public engine::Component, public Listens {
    VANTLE_COMPONENT(Button)
};

class Plain : public engine::Component {
    VANTLE_COMPONENT(Plain)
};

// Many classes of their own, to grow a table past its first size.
template <int N>
class Numbered : public engine::Component {
    VANTLE_COMPONENT(Numbered)
};

template <int... N>
void AddNumbered(engine::GameObject& o, std::integer_sequence<int, N...>) {
    (o.AddComponent<Numbered<N>>(), ...);
}

TEST(ComponentKind, AnswersAsADynamicCastForClassesDerivedClassesAndInterfaces) {
    engine::Engine e;
    auto& o = e.GetScene().CreateObject("o");
    engine::Component& circle = o.AddComponent<Circle>();
    engine::Component& shape = o.AddComponent<Shape>();
    engine::Component& button = o.AddComponent<Button>();
    engine::Component& plain = o.AddComponent<Plain>();
    // Asked twice each: the first answer is worked out, the second looked up.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(engine::IsComponentKind<Shape>(circle));
        EXPECT_TRUE(engine::IsComponentKind<Shape>(shape));
        EXPECT_FALSE(engine::IsComponentKind<Circle>(shape));
        EXPECT_FALSE(engine::IsComponentKind<Shape>(button));
        EXPECT_TRUE(engine::IsComponentKind<Listens>(button));
        EXPECT_FALSE(engine::IsComponentKind<Listens>(plain));
        EXPECT_EQ(engine::ComponentAs<Shape>(&circle), dynamic_cast<Shape*>(&circle));
        EXPECT_EQ(engine::ComponentAs<Listens>(&button), dynamic_cast<Listens*>(&button));
        EXPECT_EQ(engine::ComponentAs<Listens>(&plain), nullptr);
        EXPECT_EQ(engine::ComponentAs<Shape>(static_cast<engine::Component*>(nullptr)), nullptr);
    }
    // Through GetComponent: the first match in component order, an interface included.
    EXPECT_EQ(o.GetComponent<Shape>(), &circle);
    EXPECT_EQ(o.GetComponent<Listens>(), dynamic_cast<Listens*>(&button));
    EXPECT_EQ(o.GetComponents<Shape>().size(), 2u);
}

TEST(ComponentKind, KeepsEveryAnswerWhenManyClassesAreAsked) {
    engine::Engine e;
    auto& o = e.GetScene().CreateObject("o");
    AddNumbered(o, std::make_integer_sequence<int, 80>{});
    o.AddComponent<Circle>();
    for (int pass = 0; pass < 2; ++pass) {
        int shapes = 0;
        for (const auto& c : o.Components()) shapes += engine::IsComponentKind<Shape>(*c) ? 1 : 0;
        EXPECT_EQ(shapes, 1) << "pass " << pass;
        EXPECT_EQ(o.GetComponent<Numbered<79>>(), o.GetComponents<Numbered<79>>().front());
    }
}

}  // namespace
