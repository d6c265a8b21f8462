// The enumerations the board and the rules share. Values are fixed: level files, preferences and
// saved replays store them as numbers.
#pragma once

namespace vo {

enum class ItemsTypes {
    NONE = 0,
    VERTICAL_STRIPPED = 1,
    HORIZONTAL_STRIPPED = 2,
    PACKAGE = 3,
    BOMB = 4,
    INGREDIENT = 5
};

enum class SquareTypes {
    NONE = 0,
    EMPTY = 1,
    BLOCK = 2,
    WIREBLOCK = 3,
    SOLIDBLOCK = 4,
    DOUBLEBLOCK = 5,
    UNDESTROYABLE = 6,
    THRIVING = 7,
    // A wooden crate: fills its square like a solid block, breaks on its third hit.
    CRATE = 8,
    // Jam: a cover under the square's fruit (the first digit 3 of a cell code); it spreads.
    JAM = 9
};

enum class GameState {
    Map = 0,
    PrepareGame = 1,
    PrePlayNextLevel = 2,
    Playing = 3,
    Highscore = 4,
    GameOver = 5,
    Pause = 6,
    PreWinAnimations = 7,
    Win = 8,
    WaitForPopup = 9,
    WaitAfterClose = 10,
    BlockedGame = 11,
    Tutorial = 12,
    PreTutorial = 13,
    WaitForPotion = 14,
    PreFailed = 15,
    RegenLevel = 16
};
const char* GameStateName(GameState s);

enum class Target { SCORE = 0, COLLECT = 1, INGREDIENT = 2, BLOCKS = 3 };
enum class LIMIT { MOVES = 0, TIME = 1 };
enum class Ingredients { None = 0, Ingredient1 = 1, Ingredient2 = 2 };
enum class CollectItems {
    None = 0,
    Item1 = 1,
    Item2 = 2,
    Item3 = 3,
    Item4 = 4,
    Item5 = 5,
    Item6 = 6
};
enum class FindSeparating { NONE = 0, HORIZONTAL = 1, VERTICAL = 2 };
enum class CombineType { LShape = 0, VShape = 1 };
enum class BoostType {
    ExtraMoves = 0,
    Packages = 1,
    Stripes = 2,
    ExtraTime = 3,
    Bomb = 4,
    Colorful_bomb = 5,
    Hand = 6,
    Random_color = 7,
    None = 8
};
enum class StarsType { Separated = 0, Solid = 1 };
enum class TranslationType { Teleportation = 0, Walk = 1 };

// Colour values of items that are not plain colours.
inline constexpr int kBombColor = 555;
inline constexpr int kIngredientColorBase = 1000;

// The art has six fruits; a level may ask for at most that many colours.
inline constexpr int kItemColorCount = 6;
// Largest side of a board a level file may ask for. Real boards are at most a dozen squares a
// side; the bound only keeps a broken file from allocating without limit.
inline constexpr int kMaxBoardSide = 32;

// Hits a crate takes before it breaks.
inline constexpr int kCrateHits = 3;
// The first digit of a cell code that lays jam on the square.
inline constexpr char kJamDigit = '3';

// One end of a portal pair, a square's attribute beside its kind (second digit 1 or 2 of a cell).
enum class PortalEnd { NONE = 0, ENTRY = 1, EXIT = 2 };

// A conveyor belt on a square: the way it carries the item on it after each move. The values are
// the first digit of the cell code that lays it.
enum class BeltDir { None = 0, Right = 6, Down = 7, Left = 8, Up = 9 };

// One cell of a level file: the square's base kind and the obstacle placed on it.
struct SquareBlocks {
    SquareTypes block = SquareTypes::EMPTY;
    SquareTypes obstacle = SquareTypes::NONE;
    // Portals: items leave the bottom of an entry and come in at the top of its exit.
    PortalEnd portal = PortalEnd::NONE;
    BeltDir belt = BeltDir::None;
};

}  // namespace vo
