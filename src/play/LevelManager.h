// The level controller: owns the board of the current level (a Board, with its squares and
// items) and the match engine's cascade on it (a Cascade), the level's settings read from the
// level file, the goals, limits, score, boosts and the game state. It answers what its parts and
// the profile ask of the level (BoardRules, CascadeRules, PlayedLevel). One per level screen,
// reachable class-wide as THIS (one per world).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "board/BoardRules.h"
#include "board/BoardTypes.h"
#include "match/Cascade.h"
#include "match/CascadeRules.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Task.h"
#include "play/BoostIcon.h"
#include "play/LevelScreenRefs.h"
#include "profile/GemProduct.h"
#include "profile/PlayedLevel.h"

namespace vo {

class Item;
class Label;
class Square;
class CombineManager;

class LevelManager : public Component, public CascadeRules, public PlayedLevel {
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

    // The board of the level: its squares, geometry and queries (board/Board.h). The names
    // below forward to it, so the level's code reads as the game's design names it.
    Board board{*this};
    int& maxRows = board.maxRows;
    int& maxCols = board.maxCols;
    float& squareWidth = board.squareWidth;
    float& squareHeight = board.squareHeight;
    Vec2& firstSquarePosition = board.firstSquarePosition;
    std::vector<Ref<Square>>& squaresArray = board.squaresArray;
    std::vector<SquareBlocks>& levelSquaresFile = board.levelSquaresFile;
    Ref<GameObject>& GameField = board.GameField;
    std::vector<Ref<GameObject>>& itemExplPool = board.itemExplPool;
    int& colorLimit = board.colorLimit;
    int& lastRandColor = board.lastRandColor;
    bool& thrivingBlockDestroyed = board.thrivingBlockDestroyed;
    Sprite& squareSprite = board.squareSprite;
    Sprite& squareSprite1 = board.squareSprite1;
    Sprite& doubleBlock = board.doubleBlock;
    Sprite& outline1 = board.outline1;
    Sprite& outline2 = board.outline2;
    Sprite& outline3 = board.outline3;

    // The match engine's state and its cascade loop (match/Cascade.h), forwarded the same way.
    Cascade cascade{*this, board};
    std::unique_ptr<CombineManager>& combineManager = cascade.combineManager;
    std::vector<Item*>& countedSquares = cascade.countedSquares;
    std::vector<std::vector<Item*>>& newCombines = cascade.newCombines;
    std::vector<std::vector<Ref<Item>>>& combinedItems = cascade.combinedItems;
    std::vector<Ref<Item>>& destroyAnyway = cascade.destroyAnyway;
    bool& onlyFalling = cascade.onlyFalling;
    Ref<Item>& lastDraggedItem = cascade.lastDraggedItem;
    Ref<Item>& lastSwitchedItem = cascade.lastSwitchedItem;
    int& latstMatchColor = cascade.latstMatchColor;
    bool& itemsHided = cascade.itemsHided;
    std::string& stripesEffect = cascade.stripesEffect;
    int& cascadesRunning = cascade.cascadesRunning;
    int& regensRunning = cascade.regensRunning;
    int& maxCascadePasses = cascade.maxCascadePasses;
    int& maxRecolourRounds = cascade.maxRecolourRounds;
    bool& noRefill = cascade.noRefill;

    // ---- settings and defaults ----
    int oneStarCoin = 10, twoStarCoin = 10, threeStarCoin = 10;
    int scoreForItem = 10;
    int scoreForBlock = 100, scoreForWireBlock = 100, scoreForSolidBlock = 100,
        scoreForThrivingBlock = 100;
    int scoreForCrateHit = 50, scoreForCrateBreak = 100, scoreForJam = 100;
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

    // ---- level file ----
    Target target = Target::SCORE;
    LIMIT limitType = LIMIT::MOVES;
    int star1 = 0, star2 = 0, star3 = 0;
    std::array<int, 2> ingrCountTarget{0, 0};
    std::array<CollectItems, 2> collectItems{CollectItems::None, CollectItems::None};
    std::array<Ingredients, 2> ingrTarget{Ingredients::None, Ingredients::None};
    bool levelLoaded = false;
    // Where the last load stopped, for the level tools: empty when it loaded, else a message, and
    // the 1-based line it was on.
    std::string loadError;
    int loadErrorLine = 0;

    // ---- moves and goals in play ----
    int moveID = 0;
    bool ingredientFly = false;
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
    void SetPreBoosts() override;

    // ---- level play: the objects of the level screen, handed over by its layout ----
    LevelScreenRefs screen;
    Ref<GameObject>& LevelsMap = screen.LevelsMap;
    Ref<GameObject>& Level = screen.Level;
    Ref<GameObject>& blocksObject = screen.blocksObject;
    Ref<GameObject>& ingrObject = screen.ingrObject;
    Ref<GameObject>& scoreTargetObject = screen.scoreTargetObject;
    std::array<Ref<GameObject>, 2>& ingrIcons = screen.ingrIcons;
    Ref<GameObject>& scoreCanvas = screen.scoreCanvas;
    Ref<GameObject>& star1Anim = screen.star1Anim;
    Ref<GameObject>& star2Anim = screen.star2Anim;
    Ref<GameObject>& star3Anim = screen.star3Anim;
    Ref<GameObject>& NextButton = screen.NextButton;
    Ref<GameObject>& VideoAdButton = screen.VideoAdButton;
    Ref<GameObject>& wheel = screen.wheel;
    Ref<GameObject>& staticAdButton = screen.staticAdButton;
    Ref<Label>& cointext = screen.cointext;
    std::vector<Ref<GameObject>>& gratzWords = screen.gratzWords;
    // Goal pictures: entry k for ingredient k, entry k + 2 for collect fruit k.
    std::vector<Sprite> ingrediendSprites;
    // Goal texts for a score level ("%n" stands for the first star), layers, ingredients, fruit.
    std::array<std::string, 4> targetDiscriptions;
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

    LevelManager();
    ~LevelManager() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- state ----
    GameState gameStatus() const override { return GameStatus; }
    void SetGameStatus(GameState s) override;
    bool DragBlocked() const override { return dragBlocked; }
    void SetDragBlocked(bool b) override { dragBlocked = b; }
    int TargetBlocks() const override { return targetBlocks; }
    void SetTargetBlocks(int v) override { targetBlocks = v; }

    // ---- board queries (the board's own) ----
    Square* GetSquare(int col, int row, bool safe = false) const {
        return board.GetSquare(col, row, safe);
    }
    Vec2 GetPosition(const Square* s) const { return board.GetPosition(s); }
    Vec2 GetPosition(const Item* i) const { return board.GetPosition(i); }
    std::vector<Item*> GetRow(int row) const { return board.GetRow(row); }
    std::vector<Item*> GetColumn(int col) const { return board.GetColumn(col); }
    std::vector<Square*> GetRowSquaresObstacles(int row) const {
        return board.GetRowSquaresObstacles(row);
    }
    std::vector<Square*> GetColumnSquaresObstacles(int col) const {
        return board.GetColumnSquaresObstacles(col);
    }
    std::vector<Item*> GetItems() const { return board.GetItems(); }
    std::vector<Square*> GetBottomRow() const { return board.GetBottomRow(); }
    Vec3 SquareLocalPosition(int col, int row) const { return board.SquareLocalPosition(col, row); }
    std::vector<Item*> GetIngredients(int i) const override;

    // ---- level file ----
    void LoadLevel() override;
    bool LoadDataFromLocal(int level);
    bool ProcessGameDataFromString(std::string_view mapText);

    // ---- board construction (the board's own, but InitLevel and ReGenLevel) ----
    void InitLevel();
    void GenerateLevel() { board.GenerateLevel(); }
    void CreateSquare(int col, int row, bool chessColor) {
        board.CreateSquare(col, row, chessColor);
    }
    void CreateObstacles(int col, int row, Square* square, SquareTypes type) {
        board.CreateObstacles(col, row, square, type);
    }
    void GenerateOutline() { board.GenerateOutline(); }
    void SetOutline(int col, int row, float zRot) { board.SetOutline(col, row, zRot); }
    GameObject* CreateOutline(Square* square) { return board.CreateOutline(square); }
    void AnimateField(Vec3 pos) { board.AnimateField(pos); }
    void EndAnimGamField() override;
    void ReGenLevel() override;
    GameObject* GetExplFromPool() { return board.GetExplFromPool(); }
    void ClearBoard() { board.ClearBoard(); }

    // ---- match engine (the cascade's own) ----
    std::vector<std::vector<Item*>>& GetMatches(FindSeparating separating = FindSeparating::NONE,
                                                int matches = 3) {
        return cascade.GetMatches(separating, matches);
    }
    std::vector<Item*> GetItemsAround(Square* square) const {
        return cascade.GetItemsAround(square);
    }
    Task FallingDown() { return cascade.FallingDown(); }
    Task FindMatchDelay() { return cascade.FindMatchDelay(); }
    void FindMatches() { cascade.FindMatches(); }
    bool IsAllDestoyFinished() const { return cascade.IsAllDestoyFinished(); }
    bool IsAllItemsFallDown() const { return cascade.IsAllItemsFallDown(); }
    bool IsIngredientFalling() const { return cascade.IsIngredientFalling(); }
    void CheckIngredient() { cascade.CheckIngredient(); }
    void GenerateNewItems(bool falling = true) { cascade.GenerateNewItems(falling); }
    void CheckItemsPositions() { cascade.CheckItemsPositions(); }
    Task RegenMatches(bool onlyFalling = false) { return cascade.RegenMatches(onlyFalling); }
    void NoMatches() { cascade.NoMatches(); }
    Task NoMatchesCor() { return cascade.NoMatchesCor(); }
    void SetTypeByColor(int p, ItemsTypes nextType) { cascade.SetTypeByColor(p, nextType); }
    void DestroyDoubleBomb(int col) { cascade.DestroyDoubleBomb(col); }
    Task DestroyDoubleBombForward(int col) { return cascade.DestroyDoubleBombForward(col); }
    Task DestroyDoubleBombBackward(int col) { return cascade.DestroyDoubleBombBackward(col); }
    void StrippedShow(GameObject* obj, bool horrizontal) { cascade.StrippedShow(obj, horrizontal); }
    void DestroyItems(bool withoutEffects = false) { cascade.DestroyItems(withoutEffects); }
    std::vector<Item*> GetRandomItems(int count) const { return cascade.GetRandomItems(count); }
    void GrowThriving() { board.GrowThriving(); }

    // ---- game state ----
    void PrepareGame();
    void EnableMap(bool enable);
    Task ShowNextLevelPopup();
    void ShowNextLevelButton() override;
    void HideNextLevelButton();

    // ---- goals and limits ----
    void InitTargets();
    void CheckCollectedTarget(GameObject* obj) override;
    Task StartAnimateIngredient(Ref<GameObject> copy, int i);
    void CheckWinLose() override;
    Task TimeTick();
    // Starts the level timer, stopping one still running: at most one ticks.
    void RestartLevelTimer();
    bool LevelTimerRunning() const { return !levelTimer_.IsDone(); }
    // The cover layers of the loaded level file: one per layer code, two per double layer, and
    // on a cover-layer level one per jam square.
    int CountFileLayers() const;
    // Pieces on their way to a goal panel.
    int FlightsUnderWay() const { return flights_; }

    // ---- score and stars ----
    void PopupScore(int value, Vec3 pos, int color) override;
    void UpdateBar();
    void CheckStars();
    // The coins of this win that are not paid yet (the win pays them as it is saved; this
    // settles what is left when its window closes).
    void saveEarnedCoins() override;
    // ---- ads (play/LevelAds.cpp) ----
    // A video level or an interstitial level, by "interstitialTime"; the banner.
    void PrepareLevelAds();
    // The end of a level: the interstitial of an interstitial level, the banner removed.
    void showFullScreen();
    // A video watched on the win window: the level's coins doubled and paid.
    void saveEarnedDoubleCoins() override;
    void DisableVideoAdButton() override;
    // The continue offer's video button, shown when a video can pay for the continue.
    void OfferVideoToContinue() override;

    // ---- the bonus after a win ----
    Task PreWinAnimationsCor();
    std::vector<Item*> GetAllExtaItems() const;

    void Update() override;
    // The pointer and back-key part of the per-frame step.
    void UpdateInput();
    void PressOnBoard();
    // Leaves the level screen for the start screen one frame later.
    Task GoHome();

    // ---- what the board asks of the level (BoardRules) ----
    Target GoalTarget() const override { return target; }
    Ingredients GoalIngredient(size_t slot) const override { return ingrTarget[slot]; }
    int GoalIngredientCount(size_t slot) const override { return ingrCountTarget[slot]; }
    LIMIT GoalLimitType() const override { return limitType; }
    int GoalLimit() const override { return Limit; }
    int ScoreForBlock(SquareTypes kind) const override;
    int ScoreForLastHit(SquareTypes kind) const override;

    // ---- what the cascade and the swap ask of the level (CascadeRules) ----
    BoostType ArmedBoost() const override { return ActivatedBoost()->type; }
    void SpendArmedBoost() override { SetActivatedBoost(nullptr); }
    void CountMove() override;
    int MoveCount() const override { return moveID; }
    void AddSeconds(int seconds) override { Limit += seconds; }
    int ScoreForItem() const override { return scoreForItem; }
    bool IngredientFlying() const override { return ingredientFly; }
    const std::vector<Ref<GameObject>>& PraiseWords() const override { return gratzWords; }

    // ---- what the profile and the ads ask of the level (PlayedLevel) ----
    World& LevelWorld() const override { return world(); }
    int OwedCoins() const override { return earnedCoinsPerlevel - paidCoinsPerlevel; }
    bool VideoWatched() const override { return isWatchVideo; }
    void SetVideoWatched(bool watched) override { isWatchVideo = watched; }

  private:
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
