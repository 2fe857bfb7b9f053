// SPDX-License-Identifier: GPL-2.0-or-later
// node check.mjs RIDDLE_REPLAY WORKDIR: scored games at n = 3 and n = 5 are begun in riddle-replay,
// continued and solved by the inverse of the scramble the game writes out (with a turn made,
// undone, redone and undone again on the way), and the solve the game then writes is checked with
// cubing.js, a cube library of its own: the scramble alone does not solve the cube, the scramble
// and the solve do (orientation ignored); the move count and the reconstruction link agree with
// the moves.
import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const {puzzles} = await import('cubing/puzzles').catch(() => {
  console.error('check.mjs: cubing.js is not installed here: npm ci --prefix tests/notation');
  process.exit(1);
});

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

// Whether `alg` solves the cube, its orientation ignored. Where cubing.js has no check of its own
// (cubes above 4x4x4), the pattern must be the solved one after one of the 24 turns of the whole
// cube (pieces of one colour told apart: enough for a solve that undoes the scramble turn by turn).
function solvedUpToOrientation(kpuzzle, alg) {
  const pattern = kpuzzle.defaultPattern().applyAlg(alg);
  try {
    return pattern.experimentalIsSolved({
      ignorePuzzleOrientation: true,
      ignoreCenterOrientation: true,
    });
  } catch {
    const solved = kpuzzle.defaultPattern();
    for (const a of ['', 'x', 'x2', "x'", 'z', "z'"])
      for (const b of ['', 'y', 'y2', "y'"])
        if (pattern.applyAlg(`${a} ${b}`).isIdentical(solved)) return true;
    return false;
  }
}

const unescape = text => decodeURIComponent(text.replace(/_/g, ' ').replace(/-/g, "'"));

for (const n of [3, 5]) {
  const dir = join(work, `n${n}`);
  rmSync(dir, {recursive: true, force: true});
  mkdirSync(dir, {recursive: true});
  const run = (name, lines) => {
    writeFileSync(join(dir, name), lines.join('\n') + '\n');
    execFileSync(replay, [name], {cwd: dir, stdio: ['ignore', 'ignore', 'inherit']});
  };
  const sizeKeys = Array(n - 2)
    .fill('Right')
    .join(' ');
  run('begin.script', [
    'key Enter',
    'wait',
    `key ${sizeKeys} Down Right Enter`,
    'wait',
    'type Ann',
    'key Enter',
    'wait',
    'solve begun.txt',
    'key Esc',
    'wait',
  ]);
  const begun = readSolve(join(dir, 'begun.txt'));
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
  const kpuzzle = await puzzles[`${n}x${n}x${n}`].kpuzzle();
  const isSolved = alg => solvedUpToOrientation(kpuzzle, alg);
  check(solved.scramble === begun.scramble, `n = ${n}: the scramble is the same after the solve`);
  check(!isSolved(solved.scramble), `n = ${n}: the scramble alone leaves the cube unsolved`);
  check(
    isSolved(`${solved.scramble} ${solved.solve}`),
    `n = ${n}: the scramble and the solve (${solved.moves} moves) solve the cube`,
  );
  check(Number(solved.moves) === solved.solve.split(' ').length, `n = ${n}: the move count`);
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
