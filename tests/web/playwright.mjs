// SPDX-License-Identifier: MIT
// playwright-core from the repository's npm lock file, or a message that says how to get it.

let modulo;
try {
  modulo = await import('playwright-core');
} catch (falha) {
  throw new Error(`playwright-core is not installed: run "npm ci" at the repository's root (${falha.message})`);
}
export const { chromium } = modulo;
