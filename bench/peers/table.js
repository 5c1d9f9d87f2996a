'use strict';
// Joins the C++ bench's JSON (Google Benchmark, with repetitions) and peers.js's output into the
// ratio tables of scripts/bench-peers: ours against the JavaScript peers, then ours against the
// bare {double, int32} limit and GMP. Each side's time for an operation is its best over every
// repetition of every file given: on a loaded machine the best is the run that was interrupted
// least. With --counts (from scripts/bench-peers --instructions: "case instructions-per-op"
// lines) the second table shows instruction counts too. Fails when the two sides did not see
// the same inputs.
//
// Usage: node table.js --ours CPP.json... --peers PEERS.json... [--counts INSTRUCTIONS.txt]

const fs = require('fs');

const files = { ours: [], peers: [], counts: [] };
let into = null;
for (const arg of process.argv.slice(2)) {
  if (arg.startsWith('--')) {
    into = arg.slice(2);
    if (!(into in files)) throw new Error(`table.js: unknown option ${arg}`);
  } else if (into) {
    files[into].push(arg);
  }
}
const countFile = files.counts[0];
const counts = {};
if (countFile) {
  for (const line of fs.readFileSync(countFile, 'utf8').split('\n')) {
    const [name, value] = line.trim().split(/\s+/);
    if (name && value) counts[name] = Number(value);
  }
}

const toNs = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 };
const ours = {};
const labels = {};
for (const file of files.ours) {
  for (const b of JSON.parse(fs.readFileSync(file, 'utf8')).benchmarks) {
    if (b.run_type === 'aggregate') continue;
    const name = (b.run_name || b.name).replace(/^peer\./, '');
    if (b.label) labels[name] = b.label;
    const ns = b.real_time * toNs[b.time_unit || 'ns'];
    ours[name] = Math.min(ours[name] ?? Infinity, ns);
  }
}
const peers = {};
for (const file of files.peers) {
  for (const [name, p] of Object.entries(JSON.parse(fs.readFileSync(file, 'utf8')))) {
    const ns = p.best ?? p.ns;
    if (!(name in peers) || ns < peers[name].ns) peers[name] = { ns, digest: p.digest };
  }
}

// The goals, peer ns over ours; the texts the game writes often have goals of their own.
const goals = {
  'big.save_string': 2, 'big.short_text': 2.5,
  'decimal.suffix_text': 15, 'decimal.fixed_2': 15, 'decimal.percentage': 15,
};
const goalOf = (name) => goals[name] || (name.startsWith('big.') ? 2 : 10);

function print(title, header, rows) {
  const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
  const last = header.length - 1;
  const line = (r) => r.map((c, i) => (i === 0 || i === last ? c.padEnd(widths[i]) : c.padStart(widths[i])))
    .join('  ').trimEnd();
  console.log(title);
  console.log(line(header));
  for (const r of rows) console.log(line(r));
}

let mismatched = false;
const peerRows = [];
for (const [name, peer] of Object.entries(peers)) {
  if (!(name in ours)) continue;
  if (labels[name] !== peer.digest) {
    console.error(`${name}: the C++ inputs (${labels[name]}) differ from the peer's (${peer.digest})`);
    mismatched = true;
  }
  const goal = goalOf(name);
  const ratio = peer.ns / ours[name];
  peerRows.push([name, ours[name].toFixed(1), peer.ns.toFixed(1), ratio.toFixed(1) + 'x',
    (ratio >= goal ? 'ok' : 'BELOW') + ` (goal ${goal}x)`]);
}
print('peer: break_infinity.js for big.*, decimal.js for decimal.*; best ns/op of each side; ratio = peer / ours',
  ['operation', 'ours ns/op', 'peer ns/op', 'ratio', ''], peerRows);

// limit.X and gmp.X run big.X's inputs with the bare struct and with mpf_set_d.
const limitRows = [];
for (const name of Object.keys(ours)) {
  const m = /^(limit|gmp)\.(.*)$/.exec(name);
  if (!m || !(`big.${m[2]}` in ours)) continue;
  const big = `big.${m[2]}`;
  if (labels[name] !== labels[big]) {
    console.error(`${name}: its inputs (${labels[name]}) differ from ${big}'s (${labels[big]})`);
    mismatched = true;
  }
  const goal = m[1] === 'limit' ? 0.8 : 1;
  const ratio = ours[name] / ours[big];
  const row = [big, m[1], ours[big].toFixed(2), ours[name].toFixed(2), ratio.toFixed(2) + 'x'];
  if (countFile) {
    const a = counts[big], b = counts[name];
    row.push(a ? a.toFixed(1) : '-', b ? b.toFixed(1) : '-', a && b ? (b / a).toFixed(2) + 'x' : '-');
  }
  row.push((ratio >= goal ? 'ok' : 'BELOW') + ` (goal ${goal}x)`);
  limitRows.push(row);
}
limitRows.sort((x, y) => (x[0] + x[1]).localeCompare(y[0] + y[1]));
const limitHeader = ['operation', 'against', 'ours ns/op', 'theirs ns/op', 'ratio'];
if (countFile) limitHeader.push('ours instr/op', 'theirs instr/op', 'instr ratio');
limitHeader.push('');
console.log('');
print('limit: a bare {double, int32} struct; gmp: mpf_set_d; ratio = theirs / ours (time), ' +
  'theirs / ours (instructions)', limitHeader, limitRows);
process.exit(mismatched ? 1 : 0);
