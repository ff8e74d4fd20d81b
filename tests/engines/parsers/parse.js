// Reads a BMFont descriptor with the parser for its form and prints what it read as JSON.
//   node parse.js MODULES_DIR text|xml FILE
const path = require("path");
const fs = require("fs");
const [modules, form, file] = process.argv.slice(2);
const parser = require(path.join(modules, form === "xml" ? "parse-bmfont-xml" : "parse-bmfont-ascii"));
const data = fs.readFileSync(file);
process.stdout.write(JSON.stringify(parser(form === "xml" ? data.toString("utf8") : data)));
