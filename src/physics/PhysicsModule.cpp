/*
 * Adds the physics layer's four component classes to a registry and creates its system, which
 * needs nothing from the runtime it is given.
 */
#include "PhysicsModule.h"

#include "DrivingRoute.h"
#include "HeightFieldCollider.h"
#include "MeshCollider.h"
#include "VehicleController.h"

namespace kerbside {

void RegisterPhysicsClasses(ClassRegistry& classes) {
    for (const ClassInfo* info : {&VehicleController::StaticClass(), &DrivingRoute::StaticClass(),
                                  &MeshCollider::StaticClass(), &HeightFieldCollider::StaticClass()})
        classes.Add(*info);
}

std::unique_ptr<PhysicsSystem> CreatePhysicsSystem(Runtime&) { return std::make_unique<PhysicsSystem>(); }

}  // namespace kerbside
