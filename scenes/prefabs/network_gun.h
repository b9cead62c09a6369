#pragma once
// The network hero's gun and its bullet. `addNetworkGun` gives a hero a child "Gun" with its aim
// "direction" (its +x points the way the hero faces, so a turned hero fires the other way), the
// bullet template and the sounds. "NetworkBullet" is the bullet, tagged apart from the hero's
// stone "bullet" (which the Thin counts as a stone hit), carrying the match's view for it;
// "NetworkBulletHit" is the short flash it leaves where it hits.

namespace engine {
class GameObject;
}

namespace game {
class Gun;
}

namespace scenes::prefabs {

inline constexpr const char* kNetworkBullet = "NetworkBullet";
inline constexpr const char* kNetworkBulletHit = "NetworkBulletHit";

// Registers "NetworkBullet" and "NetworkBulletHit".
void registerNetworkBullet();
// The gun as a child of `hero`, at the height of the hero's hand.
game::Gun& addNetworkGun(engine::GameObject& hero);

}  // namespace scenes::prefabs
