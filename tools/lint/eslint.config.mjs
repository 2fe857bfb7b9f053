// SPDX-License-Identifier: GPL-2.0-or-later
// ESLint over the project's JavaScript: the recommended rules, which find real faults (undefined
// names, unused variables, unreachable code); the layout is Prettier's (.prettierrc.json).
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    languageOptions: {ecmaVersion: 2024, sourceType: 'module'},
    rules: {'no-unused-vars': ['error', {argsIgnorePattern: '^_', caughtErrors: 'none'}]},
  },
  {
    files: ['src/platform/backends/web/**/*.js'],
    languageOptions: {globals: {...globals.browser}},
  },
  {
    // An Emscripten JavaScript library: its names are the runtime's.
    files: ['src/platform/backends/web/page_library.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {
        mergeInto: 'readonly',
        LibraryManager: 'readonly',
        Module: 'readonly',
        HEAPU8: 'readonly',
        Asyncify: 'readonly',
        UTF8ToString: 'readonly',
        stringToUTF8: 'readonly',
      },
    },
  },
  {
    // The notation check runs in node.
    files: ['tests/notation/**/*.mjs'],
    languageOptions: {globals: {...globals.node}},
  },
  {
    // The browser tests run in node and hand functions to the page, which run there.
    files: ['tests/web/**/*.mjs'],
    languageOptions: {
      globals: {
        ...globals.node,
        ...globals.browser,
        riddleStatus: 'readonly',
        riddlePage: 'readonly',
      },
    },
  },
];
