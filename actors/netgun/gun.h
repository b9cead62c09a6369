#pragma once
// The network hero's gun, a child of the hero: it serves shot requests (`m_Shoot`) no faster
// than `timeBetweenBullets`, counts the ammunition, plays its sounds and makes a new bullet from
// its template for each shot, aimed along its `direction`'s +x axis.

#include "engine/core/engine.h"

#include <string>

namespace game {

class Gun : public engine::Component {
public:
    static constexpr int kStartAmmo = 30;

    int ammo = kStartAmmo;
    engine::Prefab bulletPref;
    std::string shootSound, reloadSound, outOfAmmoSound;
    engine::Handle<engine::GameObject> direction;  // the aim: its local +x is the direction of fire
    bool m_Shoot = false;
    float timeBetweenBullets = 0.15f;
    float shotTimer = 0;  // seconds since the last served request

    // The shot step, every frame: a request waits until `timeBetweenBullets` has passed since
    // the last served one and while the game is paused; a request without ammunition is used up
    // silently.
    void Shoot();
    void SetCurrentAmmo(int value) { ammo = value; }
    int GetAmmo() const { return ammo; }
    void PlayShootSound();
    void PlayReloadSound();
    void PlayOutOfAmmoSound();

    void onUpdate() override { Shoot(); }
    void describe(nlohmann::json& probe) const override;

private:
    void playAtGun(const std::string& clip);
    void fireBullet();
};

}  // namespace game
