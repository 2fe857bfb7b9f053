// SPDX-License-Identifier: GPL-2.0-or-later
// node check.mjs RIDDLE_REPLAY WORKDIR: for n = 2 to 7, a scored game is begun in riddle-replay and
// saved at once, and the scramble the game writes out is checked with cubing.js, a cube library of
// its own: applied to a solved cube, it gives the saved cube facelet by facelet. The game is then
// continued and solved by the inverse of that scramble (with a turn made, undone, redone and undone
// on the way), and the solve the game writes is checked: the scramble alone does not solve the
// cube, the scramble and the solve do (orientation ignored); the move count and the reconstruction
// link agree with the moves.
import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const cubing = await Promise.all([
  import('cubing/kpuzzle'),
  import('cubing/puzzle-geometry'),
]).catch(() => {
  console.error('check.mjs: cubing.js is not installed here: npm ci --prefix tests/notation');
  process.exit(1);
});
const [{KPuzzle}, {ExperimentalPGNotation, getPuzzleGeometryByName}] = cubing;

const [replay, work] = process.argv.slice(2);
let failures = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) ++failures;
};

// The solve file's lines by their names.
function readSolve(file) {
  const lines = readFileSync(file, 'utf8').trimEnd().split('\n');
  const field = name =>
    (lines.find(line => line.startsWith(`${name}: `)) || '').slice(name.length + 2);
  return {
    scramble: field('Scramble'),
    solve: field('Solve'),
    moves: field('Moves'),
    link: lines[lines.length - 1],
  };
}

// A SiGN move as the game's layer turn: the axis, the layer N counted from plane 1, and
// whether it turns "plus" (as U, R and F turn clockwise; F lies at the low end of its axis).
function layerTurn(move, n) {
  const [, number, face, prime] = move.match(/^(\d*)([UDRLFB])('?)$/);
  const k = number ? Number(number) : 1;
  const clockwise = prime === '';
  switch (face) {
    case 'U':
      return {axis: 'z', N: n + 1 - k, plus: clockwise};
    case 'D':
      return {axis: 'z', N: k, plus: !clockwise};
    case 'R':
      return {axis: 'x', N: n + 1 - k, plus: clockwise};
    case 'L':
      return {axis: 'x', N: k, plus: !clockwise};
    case 'F':
      return {axis: 'y', N: k, plus: clockwise};
    case 'B':
      return {axis: 'y', N: n + 1 - k, plus: !clockwise};
  }
}

// The keys that make the inverse of `scramble`: on face 1 a row's 4 / 6 turn the z layers and a
// column's 8 / 2 the x layers; on face 2 a column's 2 / 8 turn the y layers.
function solvingKeys(scramble, n) {
  const keys = [];
  let face = 1,
    column = 1,
    row = 1;
  const moveTo = (f, c, r) => {
    if (f !== face) keys.push(f === 2 ? '9' : '7');
    face = f;
    for (; column < c; ++column) keys.push('Right');
    for (; column > c; --column) keys.push('Left');
    for (; row < r; ++row) keys.push('Up');
    for (; row > r; --row) keys.push('Down');
  };
  for (const move of scramble.split(' ').reverse()) {
    const turn = layerTurn(move, n);
    const plus = !turn.plus; // the inverse
    if (turn.axis === 'z') {
      moveTo(1, column, turn.N);
      keys.push(plus ? '4' : '6');
    } else if (turn.axis === 'x') {
      moveTo(1, turn.N, row);
      keys.push(plus ? '8' : '2');
    } else {
      moveTo(2, turn.N, row);
      keys.push(plus ? '2' : '8');
    }
  }
  return keys;
}

// The game's faces as SiGN names them (docs/solve-log.md), and where cell (column c, row r) of
// face f lies in the cube store, each coordinate 0..n+1: x from L to R, y from F to B, z from D to U.
const kFaceNames = {1: 'F', 2: 'U', 3: 'R', 4: 'B', 5: 'D', 6: 'L'};
const kFaceNumbers = Object.fromEntries(Object.entries(kFaceNames).map(([f, name]) => [name, f]));
function cellAt(f, r, c, n) {
  const far = n + 1;
  return {
    1: [c, 0, r],
    2: [far - r, c, far],
    3: [far, c, r],
    4: [far - c, far, r],
    5: [far - c, r, 0],
    6: [0, far - c, r],
  }[f];
}

// The n x n x n cube of cubing.js's puzzle geometry, as cubing.js makes its own big cubes, with its
// stickers: `puzzle` applies an alg to the solved cube, `cells(pattern)` gives the colour (the
// game's face number) of each of the game's cells, face by face, cells 1 to n*n in order;
// `faces(pattern)` the colours of each face of the geometry's.
function cubeOf(n) {
  const geometry = getPuzzleGeometryByName(`${n}x${n}x${n}`, {
    allMoves: true,
    orientCenters: true,
    addRotations: true,
  });
  const notation = new ExperimentalPGNotation(geometry, geometry.getOrbitsDef(true));
  const puzzle = new KPuzzle(notation.remapKPuzzleDefinition(geometry.getKPuzzleDefinition(true)), {
    experimentalPGNotation: notation,
  });
  const shape = geometry.get3d();
  const stickers = shape.stickers.filter(sticker => !sticker.isDup);
  const mean = coords =>
    [0, 1, 2].map(
      i => coords.filter((_, j) => j % 3 === i).reduce((a, b) => a + b) / (coords.length / 3),
    );
  const face = Object.fromEntries(shape.faces.map(f => [f.name, mean(f.coords)]));
  const half = Math.hypot(...face.U);
  // Where a sticker sits, and the face it shows when solved.
  const key = (orbit, piece, ori) => `${orbit} ${piece} ${ori}`;
  const solvedFace = new Map(
    stickers.map(s => [key(s.orbit, s.ord, s.ori), shape.faces[s.face].name]),
  );
  const orientations = Object.fromEntries(
    puzzle.definition.orbits.map(orbit => [orbit.orbitName, orbit.numOrientations]),
  );
  // The face a sticker shows in `pattern`: its place holds a piece twisted by o, showing that
  // piece's sticker ori - o (a piece of one sticker, a centre, shows it however it is twisted).
  const shows = (pattern, s) => {
    const orbit = pattern.patternData[s.orbit];
    const piece = orbit.pieces[s.ord];
    const m = orientations[s.orbit];
    const ori = (((s.ori - orbit.orientation[s.ord]) % m) + m) % m;
    return solvedFace.get(key(s.orbit, piece, ori)) ?? solvedFace.get(key(s.orbit, piece, 0));
  };
  // Each of the game's cells is the sticker nearest to its middle.
  const along = t => (t === 0 ? -1 : t === n + 1 ? 1 : (2 * t - n - 1) / n) * half;
  const unit = name => face[name].map(v => v / half);
  const middle = ([x, y, z]) =>
    [0, 1, 2].map(i => along(x) * unit('R')[i] + along(y) * unit('B')[i] + along(z) * unit('U')[i]);
  const cellStickers = [];
  for (let f = 1; f <= 6; ++f)
    for (let r = 1; r <= n; ++r)
      for (let c = 1; c <= n; ++c) {
        const at = middle(cellAt(f, r, c, n));
        const near = stickers
          .map(s => ({s, d: Math.hypot(...mean(s.coords).map((v, i) => v - at[i]))}))
          .sort((a, b) => a.d - b.d)[0];
        if (near.d > half / n / 2)
          throw new Error(`n = ${n}: no sticker at face ${f}, row ${r}, column ${c}`);
        cellStickers.push(near.s);
      }
  if (new Set(cellStickers).size !== stickers.length)
    throw new Error(`n = ${n}: the game's cells are not the ${stickers.length} stickers one each`);
  return {
    puzzle,
    half,
    cells: pattern => cellStickers.map(s => Number(kFaceNumbers[shows(pattern, s)])),
    faces: pattern =>
      shape.faces.map(
        f => new Set(stickers.filter(s => shape.faces[s.face] === f).map(s => shows(pattern, s))),
      ),
    // The stickers of a face with their places on it, for the check of a known turn.
    stickersOf: name =>
      stickers.filter(s => shape.faces[s.face].name === name).map(s => ({s, at: mean(s.coords)})),
    shows,
  };
}

// The saved cube of game 1 in TAVIQ2.DAT: three 512-byte records of twenty 20-byte row strings,
// row string (f-1)*n + (r-1) holding the colours of face f's row r, two characters a cell.
function savedCells(file, n) {
  const bytes = readFileSync(file);
  const cells = [];
  for (let f = 1; f <= 6; ++f)
    for (let r = 1; r <= n; ++r) {
      const m = (f - 1) * n + (r - 1);
      const at = Math.floor(m / 20) * 512 + (m % 20) * 20;
      const row = bytes.subarray(at, at + 20).toString('latin1');
      for (let c = 1; c <= n; ++c) cells.push(Number(row.slice(2 * c - 2, 2 * c).trim()));
    }
  return cells;
}

const unescape = text => decodeURIComponent(text.replace(/_/g, ' ').replace(/-/g, "'"));

// The sizes and difficulties checked. At n = 2 a pass of the scramble has order 3, so that a
// scramble of a multiple of 3 passes leaves the cube solved: the first game of difficulty 1 has 6
// passes, of difficulty 2 21; difficulty 3's has 26.
const kGames = [
  [2, 3],
  [3, 1],
  [4, 1],
  [5, 1],
  [6, 1],
  [7, 1],
];
for (const [n, difficulty] of kGames) {
  const cube = cubeOf(n);
  const after = alg => cube.puzzle.defaultPattern().applyAlg(alg);
  // Solved, its orientation ignored: each face of one colour.
  const isSolved = alg => cube.faces(after(alg)).every(colours => colours.size === 1);
  // The reading of the stickers against a turn known to all: R brings F's column beside R up
  // onto U, and leaves the rest of U as it was.
  const reading = cube
    .stickersOf('U')
    .map(({s, at}) => [at[0] > ((n - 2) / n) * cube.half, cube.shows(after('R'), s)]);
  check(
    reading.every(([besideR, shown]) => shown === (besideR ? 'F' : 'U')),
    `n = ${n}: after R, U shows F's colour in its column beside R alone (${JSON.stringify(reading)})`,
  );
  const dir = join(work, `n${n}`);
  rmSync(dir, {recursive: true, force: true});
  mkdirSync(dir, {recursive: true});
  const run = (name, lines) => {
    writeFileSync(join(dir, name), lines.join('\n') + '\n');
    execFileSync(replay, [name], {cwd: dir, stdio: ['ignore', 'ignore', 'inherit']});
  };
  const sizeKeys = [
    ...Array(n - 2).fill('Right'),
    'Down',
    ...Array(difficulty).fill('Right'),
    'Enter',
  ].join(' ');
  run('begin.script', [
    'key Enter',
    'wait',
    `key ${sizeKeys}`,
    'wait',
    'type Ann',
    'key Enter',
    'wait',
    'solve begun.txt',
    'key Esc',
    'wait',
  ]);
  const begun = readSolve(join(dir, 'begun.txt'));
  const saved = savedCells(join(dir, 'TAVIQ2.DAT'), n);
  const scrambled = cube.cells(after(begun.scramble));
  const differ = saved.filter((colour, i) => colour !== scrambled[i]).length;
  check(
    begun.scramble !== '' && saved.length === 6 * n * n && differ === 0,
    `n = ${n}: the scramble applied by cubing.js gives the saved cube (cells that differ: ${differ} of ${saved.length})`,
  );
  const keys = solvingKeys(begun.scramble, n);
  run('solve.script', [
    'key Down Enter',
    'wait',
    'key Enter',
    'wait',
    // a turn made, undone, redone and undone: no move of the solve
    'key 6 Backspace ctrl+Y Backspace',
    'wait',
    ...keys.flatMap(key => [`key ${key}`, 'wait']),
    'key Enter',
    'wait',
    'solve solved.txt',
  ]);
  const summary = readFileSync(join(dir, 'TAVIQ1.DAT'));
  check(summary.subarray(54, 58).toString('latin1') === 'Comp', `n = ${n}: the game is completed`);
  const solved = readSolve(join(dir, 'solved.txt'));
  check(solved.scramble === begun.scramble, `n = ${n}: the scramble is the same after the solve`);
  check(!isSolved(solved.scramble), `n = ${n}: the scramble alone leaves the cube unsolved`);
  check(
    isSolved(`${solved.scramble} ${solved.solve}`),
    `n = ${n}: the scramble and the solve (${solved.moves} moves) solve the cube`,
  );
  const moves = solved.solve === '' ? 0 : solved.solve.split(' ').length;
  check(Number(solved.moves) === moves, `n = ${n}: the move count`);
  const link = new URL(solved.link);
  check(
    link.origin === 'https://alg.cubing.net' &&
      unescape(link.searchParams.get('setup')) === solved.scramble &&
      unescape(link.searchParams.get('alg')) === solved.solve &&
      link.searchParams.get('puzzle') === `${n}x${n}x${n}` &&
      link.searchParams.get('type') === 'reconstruction',
    `n = ${n}: the reconstruction link holds the scramble and the solve`,
  );
}
process.exit(failures === 0 ? 0 : 1);
