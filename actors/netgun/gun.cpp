/*
 * Shoot runs on each update, serves at most one request and hands it to fireBullet, which makes
 * the bullet, copies the owner's identity to it and launches it.
 */
#include "actors/netgun/gun.h"

#include "actors/netgun/bullet_controller.h"
#include "actors/netgun/gun_owner.h"
#include "engine/audio/audio.h"

#include <nlohmann/json.hpp>

namespace game {

void Gun::Shoot() {
    shotTimer += engine::Time::deltaTime();
    // A request held back here stays set: at 0.15 s between bullets, one made 0.05 s after the
    // last is served once the timer reaches 0.15.
    if (!m_Shoot || shotTimer < timeBetweenBullets || engine::Time::timeScale() == 0) return;
    shotTimer = 0;
    m_Shoot = false;
    if (ammo <= 0) return;
    // The round is spent before the bullet is made, even if no bullet results.
    --ammo;
    PlayShootSound();
    fireBullet();
}

void Gun::fireBullet() {
    engine::GameObject* copy = scene().instantiate(bulletPref.name, transform().position(), 0.0f);
    if (!copy) return;
    auto* bullet = copy->getComponent<BulletController>();
    if (!bullet) return;
    // A gun with no player above it fires bullets that belong to nobody: not local, no id.
    if (const auto* owner = gameObject().getComponentInParent<GunOwner>()) {
        bullet->isLocalBullet = owner->gunOwnerIsLocal();
        bullet->shooterID = owner->gunOwnerId();
    }
    // Launched last, once the bullet knows its shooter.
    bullet->Shoot(direction);
}

void Gun::PlayShootSound() { playAtGun(shootSound); }
void Gun::PlayReloadSound() { playAtGun(reloadSound); }
void Gun::PlayOutOfAmmoSound() { playAtGun(outOfAmmoSound); }

void Gun::playAtGun(const std::string& clip) {
    if (!clip.empty()) engine::Audio::playClipAt(clip, transform().position());
}

void Gun::describe(nlohmann::json& probe) const {
    probe["ammo"] = ammo;
    probe["m_Shoot"] = m_Shoot;
    probe["shotTimer"] = shotTimer;
}

}  // namespace game
