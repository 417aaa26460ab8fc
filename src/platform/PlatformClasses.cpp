// Reflection tables of the engine parts that behaviours use directly.
#include "Animator.h"
#include "Atmosphere.h"
#include "CharacterController.h"
#include "ClassBuilder.h"
#include "GameObject.h"
#include "Rigidbody.h"
#include "UIButton.h"
#include "UIImage.h"
#include "UIRect.h"
#include "UISlider.h"
#include "UIText.h"
#include "VehicleGauge.h"

namespace kerbside {

// The function-local static runs DescribeClass once, on the first call, and later calls return the
// same object, so callers may hold the reference. The other StaticClass functions below follow the
// same pattern.
const ClassInfo& UIRect::StaticClass() {
    static const ClassInfo info = DescribeClass<UIRect>("UIRect", [](ClassBuilder<UIRect>& c) {
        // The compiler checks the member pointer but not the string: renaming a member breaks the
        // build here, while a misspelt name still compiles. A new member stays out of the
        // description until it is added to the chain.
        c.Field("width", &UIRect::width).Field("height", &UIRect::height).Field("anchor", &UIRect::anchor);
    });
    return info;
}

const ClassInfo& UIText::StaticClass() {
    static const ClassInfo info = DescribeClass<UIText>("UIText", [](ClassBuilder<UIText>& c) {
        c.Field("text", &UIText::text)
            .Field("color", &UIText::color)
            .Field("fontSize", &UIText::fontSize)
            .Field("align", &UIText::align);
    });
    return info;
}

const ClassInfo& UIImage::StaticClass() {
    static const ClassInfo info = DescribeClass<UIImage>("UIImage", [](ClassBuilder<UIImage>& c) {
        c.Field("color", &UIImage::color).Field("shape", &UIImage::shape).Field("picture", &UIImage::picture);
    });
    return info;
}

const ClassInfo& UISlider::StaticClass() {
    static const ClassInfo info = DescribeClass<UISlider>("UISlider", [](ClassBuilder<UISlider>& c) {
        c.Field("value", &UISlider::value)
            .Field("minValue", &UISlider::minValue)
            .Field("maxValue", &UISlider::maxValue)
            .Field("fillColor", &UISlider::fillColor);
    });
    return info;
}

const ClassInfo& UIButton::StaticClass() {
    static const ClassInfo info = DescribeClass<UIButton>("UIButton", [](ClassBuilder<UIButton>& c) {
        // BindsMethod, at the end of the chain, refers to three of these fields by their
        // registered names, so a field renamed here must be renamed there too. It takes
        // hasArgument rather than argument, since argument is 0 both by default and when a button
        // really passes 0; only the flag tells the two apart.
        c.Field("target", &UIButton::target)
            .Field("method", &UIButton::method)
            .Field("argument", &UIButton::argument)
            .Field("hasArgument", &UIButton::hasArgument)
            .Field("interactable", &UIButton::interactable)
            .Field("back", &UIButton::back)
            .BindsMethod("target", "method", "hasArgument");
    });
    return info;
}

const ClassInfo& Rigidbody::StaticClass() {
    static const ClassInfo info = DescribeClass<Rigidbody>("Rigidbody", [](ClassBuilder<Rigidbody>& c) {
        // Physics writes velocity after each step, so a read through this field gives the latest
        // step's result.
        c.Field("isKinematic", &Rigidbody::isKinematic)
            .Field("mass", &Rigidbody::mass)
            .Field("useGravity", &Rigidbody::useGravity)
            .Field("velocity", &Rigidbody::velocity);
    });
    return info;
}

const ClassInfo& Atmosphere::StaticClass() {
    static const ClassInfo info = DescribeClass<Atmosphere>("Atmosphere", [](ClassBuilder<Atmosphere>& c) {
        c.Field("sky", &Atmosphere::sky)
            .Field("sunLight", &Atmosphere::sunLight)
            .Field("ambient", &Atmosphere::ambient)
            .Field("towardSun", &Atmosphere::towardSun)
            .Field("fogStart", &Atmosphere::fogStart)
            .Field("fogEnd", &Atmosphere::fogEnd)
            .Field("litWindows", &Atmosphere::litWindows)
            .Field("headlights", &Atmosphere::headlights)
            .Field("rain", &Atmosphere::rain)
            .Field("clouds", &Atmosphere::clouds);
    });
    return info;
}

const ClassInfo& VehicleGauge::StaticClass() {
    static const ClassInfo info =
        DescribeClass<VehicleGauge>("VehicleGauge", [](ClassBuilder<VehicleGauge>& c) {
            c.Field("speedKmh", &VehicleGauge::speedKmh)
                .Field("gear", &VehicleGauge::gear)
                .Field("steer", &VehicleGauge::steer);
        });
    return info;
}

// Finds the gauge that applies to a part by climbing the hierarchy, starting with the part itself.
// The nearest gauge wins over one further up. The result is null when neither the part nor an
// ancestor has one, so callers must check it; the component keeps its owner.
const VehicleGauge* VehicleGauge::Of(const GameObject& part) {
    // For a needle under a dashboard under a bus that holds the gauge, the first two rounds find
    // nothing and the third returns the bus's gauge. The climb ends when Parent() gives null.
    for (const GameObject* object = &part; object; object = object->Parent())
        if (const auto* gauge = object->GetComponent<VehicleGauge>()) return gauge;
    return nullptr;
}

const ClassInfo& CharacterController::StaticClass() {
    static const ClassInfo info =
        DescribeClass<CharacterController>("CharacterController", [](ClassBuilder<CharacterController>& c) {
            c.Field("height", &CharacterController::height)
                .Field("radius", &CharacterController::radius)
                .Field("isGrounded", &CharacterController::isGrounded);
        });
    return info;
}

const ClassInfo& Animator::StaticClass() {
    static const ClassInfo info = DescribeClass<Animator>("Animator", [](ClassBuilder<Animator>& c) {
        c.Field("state", &Animator::state).Field("stateTime", &Animator::stateTime);
    });
    return info;
}

}  // namespace kerbside
