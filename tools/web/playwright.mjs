// SPDX-License-Identifier: MIT
// playwright-core from the repository's npm lock file, or a message that says how to get it: a
// module that is missing is named as such, one that is there but fails to load says why.

let modulo;
try {
  modulo = await import('playwright-core');
} catch (falha) {
  if (falha?.code === 'ERR_MODULE_NOT_FOUND')
    throw new Error(`playwright-core is not installed: run "npm ci" at the repository's root (${falha.message})`);
  throw new Error(`playwright-core did not load under node ${process.version}: ${falha?.stack ?? falha}`);
}
export const { chromium } = modulo;
