// The level controller: owns the board of the current level (its squares and items), the level's
// settings read from the level file, and the game state. One per level screen, reachable
// class-wide as THIS (one per world).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardTypes.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Task.h"
#include "play/BoostIcon.h"
#include "profile/GemProduct.h"

namespace vo {

class Item;
class Label;
class Square;
class CombineManager;

class LevelManager : public Component {
    struct ClassState {
        LevelManager* THIS = nullptr;
        int Score = 0;
        int PreviousLevel = 0;
        bool fromLevelComplete = false;
        Event<> OnMapState, OnEnterGame, OnLevelLoaded, OnMenuPlay, OnMenuComplete, OnStartPlay,
            OnWin, OnLose, OnDeveloperKeys;
    };

  public:
    static constexpr ClassWide<&ClassState::THIS> THIS{};
    static constexpr ClassWide<&ClassState::Score> Score{};  // the one score of the level
    static constexpr ClassWide<&ClassState::PreviousLevel> PreviousLevel{};
    static constexpr ClassWide<&ClassState::fromLevelComplete> fromLevelComplete{};

    // State events: lists of parameterless listeners.
    static constexpr ClassWide<&ClassState::OnMapState> OnMapState{};
    static constexpr ClassWide<&ClassState::OnEnterGame> OnEnterGame{};
    static constexpr ClassWide<&ClassState::OnLevelLoaded> OnLevelLoaded{};
    static constexpr ClassWide<&ClassState::OnMenuPlay> OnMenuPlay{};
    static constexpr ClassWide<&ClassState::OnMenuComplete> OnMenuComplete{};
    static constexpr ClassWide<&ClassState::OnStartPlay> OnStartPlay{};
    static constexpr ClassWide<&ClassState::OnWin> OnWin{};
    static constexpr ClassWide<&ClassState::OnLose> OnLose{};
    // Raised by the input step every frame for the developer shortcuts; nobody listens in a
    // player's run.
    static constexpr ClassWide<&ClassState::OnDeveloperKeys> OnDeveloperKeys{};

    // ---- settings and defaults ----
    int oneStarCoin = 10, twoStarCoin = 10, threeStarCoin = 10;
    int maxRows = 9;
    int maxCols = 9;
    float squareWidth = 1.2f;
    float squareHeight = 1.2f;
    Vec2 firstSquarePosition;
    int scoreForItem = 10;
    int scoreForBlock = 100, scoreForWireBlock = 100, scoreForSolidBlock = 100,
        scoreForThrivingBlock = 100;
    int currentLevel = 1;
    int Limit = 30;
    int ExtraFailedMoves = 5;
    int ExtraFailedSecs = 30;
    bool enableInApps = true;
    bool FacebookEnable = false;
    int passLevelCounter = 0;
    int earnedCoinsPerlevel = 0;
    int paidCoinsPerlevel = 0;  // of earnedCoinsPerlevel, what the profile holds already
    bool isWatchVideo = false;

    // ---- board pictures (found by name when the controller starts) ----
    Sprite squareSprite, squareSprite1;   // the two chessboard colours
    Sprite doubleBlock;                   // the second cover layer
    Sprite outline1, outline2, outline3;  // straight edge, inner corner, outer corner

    // ---- level file ----
    Target target = Target::SCORE;
    LIMIT limitType = LIMIT::MOVES;
    int colorLimit = 5;
    int star1 = 0, star2 = 0, star3 = 0;
    std::array<int, 2> ingrCountTarget{0, 0};
    std::array<CollectItems, 2> collectItems{CollectItems::None, CollectItems::None};
    std::array<Ingredients, 2> ingrTarget{Ingredients::None, Ingredients::None};
    bool levelLoaded = false;
    // Where the last load stopped, for the level tools: empty when it loaded, else a message, and
    // the 1-based line it was on.
    std::string loadError;
    int loadErrorLine = 0;

    // ---- board ----
    std::vector<Ref<Square>> squaresArray;       // maxRows x maxCols, row by row
    std::vector<SquareBlocks> levelSquaresFile;  // the cell codes of the level file, same indexing
    Ref<GameObject> GameField;                   // the board object: parent of squares and items
    std::vector<Ref<GameObject>> itemExplPool;   // 20 explosion effects
    std::string stripesEffect = "Prefabs/Effects/Stripes";  // template of the line-clear effect

    // ---- match engine state ----
    std::unique_ptr<CombineManager> combineManager;
    std::vector<Item*> countedSquares;
    std::vector<std::vector<Item*>> newCombines;
    std::vector<std::vector<Ref<Item>>> combinedItems;
    std::vector<Ref<Item>> destroyAnyway;
    bool onlyFalling = false;
    Ref<Item> lastDraggedItem;
    Ref<Item> lastSwitchedItem;
    int moveID = 0;
    int lastRandColor = 0;
    int latstMatchColor = -1;
    bool thrivingBlockDestroyed = false;
    bool ingredientFly = false;
    bool itemsHided = false;
    int targetBlocks = 0;
    // ---- boosts (play/LevelBoosts.cpp) ----
    // Pre-level boosts chosen on the start window: how many specials each places once the new
    // board is ready (0: not chosen).
    int BoostPackage = 0;
    int BoostStriped = 0;
    int BoostColorfullBomb = 0;
    Ref<BoostIcon> activatedBoost;  // the armed boost's button, or none
    // Stands for "nothing armed" (type None), so readers can always look at a type.
    BoostIcon emptyBoostIcon;
    // The in-level buttons: 0 ExtraMoves (shown on move levels), 1 ExtraTime (time levels), then
    // Bomb, Random_color and Hand.
    std::vector<Ref<BoostIcon>> InGameBoosts;
    // The armed boost's button, or emptyBoostIcon; never null.
    BoostIcon* ActivatedBoost();
    const BoostIcon* ActivatedBoost() const;
    // Arms v (null disarms, spending the armed boost during play); ExtraMoves and ExtraTime add
    // to the limit and are spent at once.
    void SetActivatedBoost(BoostIcon* v);
    void LockBoosts();
    void UnLockBoosts();
    // Places the chosen pre-level specials; clears each choice, so only the first fill does.
    void SetPreBoosts();
    std::vector<Ref<GameObject>> gratzWords;  // praise words shown after a long chain

    // ---- level play: the objects of the level screen, given by its layout ----
    Ref<GameObject> LevelsMap;  // the map root, shown while the map is on
    Ref<GameObject> Level;      // the level root with its "Canvas", shown while a level is on
    Ref<GameObject> blocksObject, ingrObject, scoreTargetObject;  // the three goal panels
    std::array<Ref<GameObject>, 2> ingrIcons;                     // the two pictures of ingrObject
    Ref<GameObject> scoreCanvas;                      // where score popups go; none: no popups
    Ref<GameObject> star1Anim, star2Anim, star3Anim;  // the star marks
    Ref<GameObject> NextButton;                       // the win window's next-level button
    // The win window's rewarded-video button, its highlight, and the picture shown in its place
    // when no video is offered.
    Ref<GameObject> VideoAdButton, wheel, staticAdButton;
    // Goal pictures: entry k for ingredient k, entry k + 2 for collect fruit k.
    std::vector<Sprite> ingrediendSprites;
    // Goal texts for a score level ("%n" stands for the first star), layers, ingredients, fruit.
    std::array<std::string, 4> targetDiscriptions;
    Ref<Label> cointext;  // the coins of a win, on the win window
    bool showPopupScores = false;
    std::string popupScore = "Prefabs/PopupScore";         // template of a score popup
    std::vector<Color> scoresColors, scoresColorsOutline;  // popup text and outline per colour
    // The level screen sets it: its first frame enters the map (or the level a shortcut names).
    bool startOnMap = false;

    // ---- level play: settings and state ----
    std::vector<GemProduct> gemsProducts;  // the coin shop's packs, one per pack button
    int FailedCost = 0;                    // coins of a continue; the game's layout sets the price
    int stars = 0;                         // stars earned so far in this level
    // The sorting layer of pieces flying to a goal panel: in front of the board.
    static constexpr int kUiLayer = 1;

    // ---- cascade bookkeeping ----
    // Running cascade loops and refill recolourings; a quiet board has none.
    int cascadesRunning = 0;
    int regensRunning = 0;
    // A cascade that still finds lines after this many passes stops and frees the board, so a
    // level that can never settle (one colour, say) does not lock the game.
    int maxCascadePasses = 50;
    // The recolouring of lines gives up after this many rounds for the same reason.
    int maxRecolourRounds = 100;
    // Tools only: nothing new drops in from the top, so a move's outcome is fully determined.
    bool noRefill = false;

    LevelManager();
    ~LevelManager() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- state ----
    GameState gameStatus() const { return GameStatus; }
    void SetGameStatus(GameState s);
    bool DragBlocked() const { return dragBlocked; }
    void SetDragBlocked(bool b) { dragBlocked = b; }
    int TargetBlocks() const { return targetBlocks; }
    void SetTargetBlocks(int v) { targetBlocks = v; }

    // ---- board queries ----
    Square* GetSquare(int col, int row, bool safe = false) const;
    Vec2 GetPosition(const Square* s) const;
    Vec2 GetPosition(const Item* i) const;
    std::vector<Item*> GetRow(int row) const;
    std::vector<Item*> GetColumn(int col) const;
    std::vector<Square*> GetRowSquaresObstacles(int row) const;
    std::vector<Square*> GetColumnSquaresObstacles(int col) const;
    std::vector<Item*> GetItems() const;
    std::vector<Square*> GetBottomRow() const;
    std::vector<Item*> GetIngredients(int i) const;
    // Centre of a grid position in the board's frame.
    Vec3 SquareLocalPosition(int col, int row) const;

    // ---- level file ----
    void LoadLevel();
    bool LoadDataFromLocal(int level);
    bool ProcessGameDataFromString(std::string_view mapText);

    // ---- board construction ----
    void InitLevel();
    void GenerateLevel();
    void CreateSquare(int col, int row, bool chessColor);
    void CreateObstacles(int col, int row, Square* square, SquareTypes type);
    void GenerateOutline();
    void SetOutline(int col, int row, float zRot);
    GameObject* CreateOutline(Square* square);
    void AnimateField(Vec3 pos);
    void EndAnimGamField();
    void ReGenLevel();
    GameObject* GetExplFromPool();
    void ClearBoard();

    // ---- match engine ----
    std::vector<std::vector<Item*>>& GetMatches(FindSeparating separating = FindSeparating::NONE,
                                                int matches = 3);
    std::vector<Item*> GetItemsAround(Square* square) const;
    Task FallingDown();
    Task FindMatchDelay();
    void FindMatches();
    bool IsAllDestoyFinished() const;
    bool IsAllItemsFallDown() const;
    bool IsIngredientFalling() const;
    void CheckIngredient();
    void GenerateNewItems(bool falling = true);
    void CheckItemsPositions();
    Task RegenMatches(bool onlyFalling = false);
    void NoMatches();
    Task NoMatchesCor();
    void SetTypeByColor(int p, ItemsTypes nextType);
    void DestroyDoubleBomb(int col);
    // The two sweeps of two swapped colour bombs, outwards from their column.
    Task DestroyDoubleBombForward(int col);
    Task DestroyDoubleBombBackward(int col);
    void StrippedShow(GameObject* obj, bool horrizontal);
    void DestroyItems(bool withoutEffects = false);
    // Distinct random plain items that are neither marked nor being destroyed, in the order drawn.
    std::vector<Item*> GetRandomItems(int count) const;
    // End of a cascade: unless a thriving block was destroyed in this move, one may spread; the
    // flag is cleared either way.
    void GrowThriving();

    // ---- game state ----
    void PrepareGame();
    void EnableMap(bool enable);
    Task ShowNextLevelPopup();
    void ShowNextLevelButton();
    void HideNextLevelButton();

    // ---- goals and limits ----
    void InitTargets();
    void CheckCollectedTarget(GameObject* obj);
    Task StartAnimateIngredient(Ref<GameObject> copy, int i);
    void CheckWinLose();
    Task TimeTick();
    // Starts the level timer, stopping one still running: at most one ticks.
    void RestartLevelTimer();
    bool LevelTimerRunning() const { return !levelTimer_.IsDone(); }
    // The cover layers of the loaded level file: one per layer code, two per double layer.
    int CountFileLayers() const;
    // Pieces on their way to a goal panel.
    int FlightsUnderWay() const { return flights_; }

    // ---- score and stars ----
    void PopupScore(int value, Vec3 pos, int color);
    void UpdateBar();
    void CheckStars();
    // The coins of this win that are not paid yet (the win pays them as it is saved; this
    // settles what is left when its window closes).
    void saveEarnedCoins();
    // ---- ads (play/LevelAds.cpp) ----
    // A video level or an interstitial level, by "interstitialTime"; the banner.
    void PrepareLevelAds();
    // The end of a level: the interstitial of an interstitial level, the banner removed.
    void showFullScreen();
    // A video watched on the win window: the level's coins doubled and paid.
    void saveEarnedDoubleCoins();
    void DisableVideoAdButton();
    // The continue offer's video button, shown when a video can pay for the continue.
    void OfferVideoToContinue();

    // ---- the bonus after a win ----
    Task PreWinAnimationsCor();
    std::vector<Item*> GetAllExtaItems() const;

    void Update() override;
    // The pointer and back-key part of the per-frame step.
    void UpdateInput();
    void PressOnBoard();
    // Leaves the level screen for the start screen one frame later.
    Task GoHome();

  private:
    // Board construction helpers.
    void FindBoardSprites();
    void FillExplosionPool();
    Task SlideField(Vec3 pos, float y);
    Task HideExplosionLater(Ref<GameObject> effect);
    Task fieldSlide_;

    // Steps of the ad code (play/LevelAds.cpp) and the boost code.
    void PrepareLevelAdsHook();            // interstitial or rewarded video, ad buttons
    void CheckAdsEventsHook(GameState s);  // the ad triggers counting state changes
    void showFullScreenHook();             // the interstitial at the end of a level
    // The interstitial, once no window the player opened is showing.
    Task FullScreenWhenFree();
    void ShowInGameBoostsHook();  // the in-level boost button of the level's limit

    // Game state helpers.
    void EnterState(GameState s);
    bool NextLevelStep();
    void RatePromptCheck();
    void PlayLevelMusic();
    // Shows (or hides) a named child of a top-level root; one missing from its root is logged.
    GameObject* ShowWindow(std::string_view root, std::string_view window, bool show = true);
    // The bonus sequence's last steps: coins for the stars, stars and score stored when better.
    void PayStarsAndStore();
    friend class FlightMark;

    GameState GameStatus = GameState::Map;
    bool dragBlocked = false;
    Task levelTimer_;
    Task bonus_;
    bool bonusRan_ = false;        // this level's bonus has started; it runs once a level
    bool advancePending_ = false;  // a won level waits to be followed by the next one
    int flights_ = 0;
};

}  // namespace vo
