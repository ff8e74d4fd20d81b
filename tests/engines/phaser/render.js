// Draws one line of text with Phaser's BitmapText from a BMFont XML descriptor and its PNG,
// in Debian's Chromium without a display, and saves what the canvas shows.
//   node render.js MODULES_DIR GAME_DIR OUT_PNG
// GAME_DIR holds the page's files: case.json ({text, x, y, width, height, clear}), the
// descriptor font.xml and the sheet it names. They are served to the page by request
// interception under one made-up origin; nothing goes to the network.
const path = require("path");
const fs = require("fs");
const [modules, gameDir, outPng] = process.argv.slice(2);
const puppeteer = require(path.join(modules, "puppeteer-core"));
const phaserScript = fs.readFileSync(path.join(modules, "phaser", "dist", "phaser.min.js"));
const testCase = JSON.parse(fs.readFileSync(path.join(gameDir, "case.json"), "utf8"));
const origin = "http://letterkiln.invalid/";

const page = `<!DOCTYPE html><html><head><meta charset="utf-8">
<style>html, body { margin: 0; background: #000; }</style>
<script src="phaser.min.js"></script></head><body><script>
const c = ${JSON.stringify(testCase)};
new Phaser.Game({
  type: Phaser.CANVAS, width: c.width, height: c.height, backgroundColor: c.clear,
  pixelArt: true, roundPixels: true, banner: false, audio: { noAudio: true },
  scene: {
    preload() {
      this.load.on("loaderror", (file) => { window.failure = "Phaser cannot load " + file.src; });
      this.load.bitmapFont("sheet", c.page, "font.xml");
    },
    create() {
      if (!this.cache.bitmapFont.exists("sheet")) {
        window.failure = window.failure || "Phaser made no bitmap font of font.xml";
        return;
      }
      this.add.bitmapText(c.x, c.y, "sheet", c.text);
      this.game.events.once("postrender", () => {
        window.shot = this.game.canvas.toDataURL("image/png");
      });
    },
  },
});
</script></body></html>`;

(async () => {
  const userDataDir = fs.mkdtempSync(path.join(gameDir, "chromium-"));
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${userDataDir}`];
  if (process.getuid && process.getuid() === 0)
    args.push("--no-sandbox");  // Chromium's sandbox does not run as root
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args });
  try {
    const tab = await browser.newPage();
    await tab.setRequestInterception(true);
    tab.on("request", (request) => {
      const url = request.url();
      if (!url.startsWith(origin))
        return request.abort();
      const name = decodeURIComponent(url.slice(origin.length));
      if (name === "")
        return request.respond({ contentType: "text/html", body: page });
      if (name === "phaser.min.js")
        return request.respond({ contentType: "text/javascript", body: phaserScript });
      const file = path.join(gameDir, name);
      if (!file.startsWith(gameDir) || !fs.existsSync(file))
        return request.respond({ status: 404, body: "" });
      const type = name.endsWith(".png") ? "image/png" : "text/xml";
      request.respond({ contentType: type, body: fs.readFileSync(file) });
    });
    const errors = [];
    tab.on("pageerror", (e) => errors.push(String(e)));
    await tab.goto(origin);
    // The page either draws or says why it cannot; a script error ends the wait too.
    await tab.waitForFunction("window.shot !== undefined || window.failure !== undefined",
                              { timeout: 60000, polling: 50 });
    const failure = await tab.evaluate("window.failure");
    if (failure)
      throw new Error(failure);
    const shot = await tab.evaluate("window.shot");
    fs.writeFileSync(outPng, Buffer.from(shot.split(",")[1], "base64"));
    if (errors.length)
      throw new Error(errors.join("\n"));
  } finally {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
})().catch((e) => {
  console.error(String(e && e.stack || e));
  process.exit(1);
});
