#pragma once
// The damage, throw and attack families of a fighter's states; nothing
// enters them yet, so they do nothing.
struct WORK;

void Player_damage(WORK* wk);
void Player_catch(WORK* wk);
void Player_caught(WORK* wk);
void Player_attack(WORK* wk);
