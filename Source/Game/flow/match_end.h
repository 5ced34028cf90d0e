#pragma once
// The scenes after a fight and between the fights of a run: winner, loser,
// next opponent, game over, continue, ending, bonus stage, after the bonus
// stage and the special challenger.
void Game03();
void Game04();
void Game05();
void Game06();
void Game07();
void Game08();
void Game09();
void Game10();
void Game11();
