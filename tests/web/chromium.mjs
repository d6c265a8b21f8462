// Debian's chromium, headless, as the browser tests drive it: WebGL on its software rasterizer,
// no sound. Chromium's sandbox refuses to start as root; a normal user keeps it.
import puppeteer from 'puppeteer-core';

export function launchChromium(options = {}) {
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                           headless: true, args, ...options});
}
