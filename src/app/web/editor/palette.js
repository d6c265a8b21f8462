// What the editor can paint: every square kind and obstacle of the level format, every goal and
// the pictures the game draws them with. A new board mechanic is a new row here (its digit, its
// name, its picture); the grid, the palette and the goal panel are drawn from these tables.

// The first digit of a cell code: the square itself. `layers` is what a cover-layer goal counts.
export const SQUARES = [
  {digit: '0', name: 'Hole', sprites: [], hole: true},
  {digit: '1', name: 'Plain square', sprites: []},
  {digit: '2', name: 'One cover layer', sprites: ['layer_1'], layers: 1},
  {digit: '5', name: 'Two cover layers', sprites: ['layer_2'], layers: 2},
];
// Jam under the fruit: it spreads, and a cover-layer goal counts each jam square with the layers.
SQUARES.push({digit: '3', name: 'Jam', sprites: ['jam'], layers: 1});

// Conveyor belts: a plain square whose item rides one step along the arrow after each move.
// `turn` is the picture's quarter turns clockwise (the belt is drawn running right); `bare` says
// the square carries no obstacle. The belts of a level must close into loops.
SQUARES.push(
  {digit: '6', name: 'Belt right', sprites: ['belt_straight'], turn: 0, bare: true},
  {digit: '7', name: 'Belt down', sprites: ['belt_straight'], turn: 1, bare: true},
  {digit: '8', name: 'Belt left', sprites: ['belt_straight'], turn: 2, bare: true},
  {digit: '9', name: 'Belt up', sprites: ['belt_straight'], turn: 3, bare: true},
);

// The second digit: what stands on the square. `under` is drawn beneath it (a cage holds a fruit).
export const OBSTACLES = [
  {digit: '0', name: 'No obstacle', sprites: []},
  // Portal ends take the second digit but are no obstacle: the k-th entry leads to the k-th exit.
  {digit: '1', name: 'Portal entry', sprites: ['portal_entry'], under: 'item_1'},
  {digit: '2', name: 'Portal exit', sprites: ['portal_exit'], under: 'item_1'},
  {digit: '3', name: 'Cage', sprites: ['cage'], under: 'item_1'},
  {digit: '4', name: 'Solid block', sprites: ['solid_block']},
  {digit: '6', name: 'Undestroyable block', sprites: ['undestroyable_block']},
  {digit: '7', name: 'Thriving block', sprites: ['thriving_block']},
];
// A crate takes three hits; the palette shows it whole.
OBSTACLES.push({digit: '8', name: 'Crate', sprites: ['crate_3']});

// MODE values, and what the two COLLECT slots name on each goal.
export const GOALS = [
  {mode: 0, name: 'Score', slots: null},
  {mode: 1, name: 'Collect fruit', slots: 'fruit'},
  {mode: 2, name: 'Bring ingredients down', slots: 'ingredient'},
  {mode: 3, name: 'Clear every cover layer', slots: null},
];

// COLLECT ITEMS values: 0 names nothing; fruit k is the game's item k - 1.
export const SLOT_ITEMS = {
  fruit: [1, 2, 3, 4, 5, 6].map(k => ({value: k, name: `Fruit ${k}`, sprite: `item_${k - 1}`})),
  ingredient: [1, 2].map(k => ({value: k, name: `Ingredient ${k}`, sprite: `ingredient_${k}`})),
};

export const LIMIT_KINDS = [
  {kind: 0, name: 'moves', most: 999},
  {kind: 1, name: 'seconds', most: 3600},
];

// The board's own pictures, and the size each is painted at (its own size in the game).
export const BOARD_SPRITES = {
  portal_entry: 120, portal_exit: 120,
  square_light: 120, square_dark: 120, layer_1: 120, layer_2: 120, cage: 120, solid_block: 120,
  undestroyable_block: 120, thriving_block: 120, item_0: 160, item_1: 160, item_2: 160,
  item_3: 160, item_4: 160, item_5: 160, ingredient_1: 160, ingredient_2: 160,
};
Object.assign(BOARD_SPRITES, {crate_3: 120, jam: 120});
BOARD_SPRITES.belt_straight = 120;

export const squareOf = code => SQUARES.find(s => s.digit === code[0]);
export const obstacleOf = code => OBSTACLES.find(o => o.digit === code[1]);

// The code a brush makes of a cell: a square kind keeps the obstacle, an obstacle keeps the
// square (on a hole it makes a plain one), and a hole carries nothing. A belt carries nothing
// either: laying one clears the obstacle, and an obstacle put on one makes a plain square of it.
const isBare = digit => SQUARES.some(s => s.digit === digit && s.bare);
export function paintCode(code, brush) {
  const cur = (code + '00').slice(0, 2);
  if (brush.kind === 'square') {
    if (brush.digit === '0' || isBare(brush.digit)) return brush.digit + '0';
    return brush.digit + (cur[0] === '0' ? '0' : cur[1]);
  }
  if (brush.digit !== '0' && isBare(cur[0])) return '1' + brush.digit;
  return (cur[0] === '0' ? '1' : cur[0]) + brush.digit;
}
