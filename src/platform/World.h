// The narrow interface through which game behaviours reach the engine: the scene, time, delayed
// calls, tweens, stored settings, log, random draws, input, the ads SDK, the vehicle settings and
// the sound.
// One World runs at a time; the engine installs it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "GameTime.h"
#include "Quaternion.h"
#include "Vector3.h"

namespace kerbside {

class AsyncSceneLoad;
class Behaviour;
class Component;
class DebugLog;
class GameObject;
class InputState;
class RandomSource;
class SceneLoader;
class SettingsStore;
class SoundPlayer;
class TweenFacility;
class VehicleControllerSettings;
namespace ads {
class MobileAds;
}

class World {
  public:
    virtual ~World() = default;

    static World& Current();
    static bool HasCurrent();

    // Objects of the running scene and of those kept across scenes.
    // The first active object with that name, in scene order.
    virtual GameObject* Find(std::string_view name) = 0;
    // Copies `original` with its subtree, placed at a world position and rotation, active as the
    // original is; the copy's root is named after the original with "(Clone)" appended.
    virtual GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation) = 0;
    // Destroys the object and its subtree at the end of the frame.
    virtual void Destroy(GameObject& object) = 0;
    // Keeps the object's root, with everything under it, through every later scene load.
    virtual void KeepAcrossScenes(GameObject& object) = 0;

    virtual SceneLoader& Scenes() = 0;
    virtual const GameTime& Time() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    virtual TweenFacility& Tweens() = 0;
    virtual SettingsStore& Store() = 0;
    virtual DebugLog& Log() = 0;
    virtual RandomSource& Random() = 0;
    virtual InputState& Input() = 0;
    virtual ads::MobileAds& Ads() = 0;
    virtual VehicleControllerSettings& Vehicles() = 0;
    virtual SoundPlayer& Sound() = 0;

    // Hands a web address to the platform's browser; never to a shell.
    virtual void OpenUrl(const std::string& url) = 0;
    // The player chose to leave the game: the app closes after this frame.
    virtual void Quit() = 0;
    // A configuration value of the game's settings file, or `fallback` when it names none.
    virtual std::string Config(std::string_view key, std::string_view fallback) const = 0;

    // Engine side of Behaviour's helpers and of activation changes.
    virtual void Invoke(Behaviour& behaviour, std::string_view method, float delaySeconds) = 0;
    virtual void CancelInvoke(Behaviour& behaviour, std::string_view method) = 0;
    virtual void StartRoutine(Behaviour& behaviour, std::function<bool()> step) = 0;
    virtual void LiveStateMayChange(GameObject& root, const std::function<void()>& change) = 0;
    virtual void LiveStateMayChange(Component& component, const std::function<void()>& change) = 0;

  protected:
    static void Install(World* world);
};

}  // namespace kerbside
