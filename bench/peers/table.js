'use strict';
// Joins the C++ bench's JSON (Google Benchmark, with repetitions) and peers.js's output into the
// ratio table of scripts/bench-peers. Fails when the two sides did not see the same inputs.
//
// Usage: node table.js CPP.json PEERS.json

const fs = require('fs');

const [cppFile, peersFile] = process.argv.slice(2);
const cpp = JSON.parse(fs.readFileSync(cppFile, 'utf8'));
const peers = JSON.parse(fs.readFileSync(peersFile, 'utf8'));

const toNs = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 };
const ours = {};
const labels = {};
for (const b of cpp.benchmarks) {
  const name = (b.run_name || b.name).replace(/^peer\./, '');
  if (b.label) labels[name] = b.label;
  if (b.run_type === 'aggregate' && b.aggregate_name !== 'median') continue;
  ours[name] = b.real_time * toNs[b.time_unit || 'ns'];
}

const rows = [];
let mismatched = false;
for (const [name, peer] of Object.entries(peers)) {
  if (!(name in ours)) continue;
  if (labels[name] !== peer.digest) {
    console.error(`${name}: the C++ inputs (${labels[name]}) differ from the peer's (${peer.digest})`);
    mismatched = true;
  }
  const big = name.startsWith('big.');
  const goal = big ? 2 : 10;
  const ratio = peer.ns / ours[name];
  rows.push([name, ours[name].toFixed(1), peer.ns.toFixed(1), ratio.toFixed(1) + 'x',
    (ratio >= goal ? 'ok' : 'BELOW') + ` (goal ${goal}x)`]);
}

const header = ['operation', 'ours ns/op', 'peer ns/op', 'ratio', ''];
const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
const line = (r) => r.map((c, i) => (i === 0 || i === 4 ? c.padEnd(widths[i]) : c.padStart(widths[i])))
  .join('  ').trimEnd();
console.log('peer: break_infinity.js for big.*, decimal.js for decimal.*; ratio = peer / ours');
console.log(line(header));
for (const r of rows) console.log(line(r));
process.exit(mismatched ? 1 : 0);
