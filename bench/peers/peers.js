'use strict';
// The JavaScript half of the side-by-side bench: break_infinity.js (the big number most idle
// games use) and decimal.js run the operations of bench/peers/PeerBench.cpp on the same inputs,
// drawn by the same generator (PeerInputs.h) with the same seeds. Prints one JSON object:
// { "<operation>": { "ns": <median ns/op>, "best": <best ns/op>, "digest": "<inputs digest>" }, ... }.
//
// Usage: node peers.js [--ms N]   (N: milliseconds per timed repetition, default 200)

const BigNumber = require('break_infinity.js');
const DecimalJs = require('decimal.js');

// Coin amounts have 28 significant digits; decimal.js would otherwise stop at 20.
DecimalJs.set({ precision: 28, rounding: DecimalJs.ROUND_HALF_EVEN });

const COUNT = 1024;
const MASK = COUNT - 1;
const U64 = (1n << 64n) - 1n;

class PeerInputs {
  constructor(seed) {
    this.state = BigInt(seed);
    this.digest = 0xcbf29ce484222325n;
    this.view = new DataView(new ArrayBuffer(8));
  }
  next() {
    this.state = (this.state + 0x9e3779b97f4a7c15n) & U64;
    let z = this.state;
    z = ((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n) & U64;
    z = ((z ^ (z >> 27n)) * 0x94d049bb133111ebn) & U64;
    return z ^ (z >> 31n);
  }
  mix(bits) {
    for (let i = 0n; i < 8n; i++) {
      this.digest ^= (bits >> (8n * i)) & 0xffn;
      this.digest = (this.digest * 0x100000001b3n) & U64;
    }
  }
  foldDouble(v) {
    this.view.setFloat64(0, v);
    this.mix(this.view.getBigUint64(0));
    return v;
  }
  mantissa() {
    let m = 0.1 + 0.9 * (Number(this.next() >> 11n) * 2 ** -53);
    if (m >= 1) m = 0.1;
    return this.foldDouble(m);
  }
  // lo and hi may be numbers or BigInts; the result is a BigInt.
  int(lo, hi) {
    const span = BigInt(hi) - BigInt(lo) + 1n;
    const v = BigInt(lo) + this.next() % span;
    this.mix(BigInt.asUintN(64, v));
    return v;
  }
  anyPositiveDouble() {
    for (;;) {
      const bits = this.next() >> 1n;
      if (bits !== 0n && bits >> 52n !== 0x7ffn) {
        this.view.setBigUint64(0, bits);
        return this.foldDouble(this.view.getFloat64(0));
      }
    }
  }
  hex() {
    return this.digest.toString(16).padStart(16, '0');
  }
}

// Our mantissa m in [0.1, 1) with exponent e is m * 10 with exponent e - 1 here.
function amounts(inputs, lo, hi) {
  const out = [];
  for (let k = 0; k < COUNT; k++) {
    const m = inputs.mantissa();
    const e = Number(inputs.int(lo, hi));
    out.push(BigNumber.fromMantissaExponent(m * 10, e - 1));
  }
  return out;
}

function decimals(inputs, below) {
  const out = [];
  for (let k = 0; k < COUNT; k++) {
    const coefficient = inputs.int(1, below - 1n);
    const scale = Number(inputs.int(0, 4));
    out.push(new DecimalJs(coefficient.toString()).div(new DecimalJs(10).pow(scale)));
  }
  return out;
}

const FIFTEEN = 10n ** 15n;
const TWELVE = 10n ** 12n;

// The short suffix text of CurrencyConvertor.FormatNumberCurrency, with decimal.js doing the
// comparisons, divisions and rounding.
const SUFFIX_ROWS = [
  [23, 21, 1, 'SX'], [21, 21, 2, 'SX'], [20, 18, 1, 'QU'], [18, 18, 2, 'QU'],
  [17, 15, 1, 'Q'], [15, 15, 2, 'Q'], [14, 12, 1, 'T'], [12, 12, 2, 'T'],
  [11, 9, 1, 'B'], [9, 9, 2, 'B'], [8, 6, 1, 'M'], [6, 6, 2, 'M'],
  [5, 3, 1, 'k'], [4, 3, 2, 'k'],
].map(([t, d, places, suffix]) => ({
  threshold: new DecimalJs(10).pow(t), divisor: new DecimalJs(10).pow(d), places, suffix,
}));

function suffixText(num) {
  for (const row of SUFFIX_ROWS) {
    if (num.gte(row.threshold)) {
      return num.div(row.divisor).toDecimalPlaces(row.places, DecimalJs.ROUND_HALF_UP).toString() +
        row.suffix;
    }
  }
  return num.toDecimalPlaces(0, DecimalJs.ROUND_HALF_UP).toString();
}

// Each operation: its inputs and a loop written out on its own, so every call site stays
// monomorphic. The loop stores every result, as DoNotOptimize does on the C++ side.
const out = new Array(COUNT);
const operations = {
  'big.construct': () => {
    const inputs = new PeerInputs(101);
    const v = [];
    for (let k = 0; k < COUNT; k++) v.push(inputs.anyPositiveDouble());
    return [inputs, (n) => { for (let i = 0; i < n; i++) out[i & MASK] = new BigNumber(v[i & MASK]); }];
  },
  'big.construct_from_1e22': () => {
    const inputs = new PeerInputs(102);
    const v = [];
    for (let k = 0; k < COUNT; k++) {
      let d;
      do { d = inputs.anyPositiveDouble(); } while (d < 1e22);
      v.push(d);
    }
    return [inputs, (n) => { for (let i = 0; i < n; i++) out[i & MASK] = new BigNumber(v[i & MASK]); }];
  },
  'big.add': () => {
    const inputs = new PeerInputs(103);
    const a = amounts(inputs, 0, 30), b = amounts(inputs, 0, 30);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].add(b[k]); } }];
  },
  'big.add_same_exponent': () => {
    const inputs = new PeerInputs(104);
    const a = amounts(inputs, 10, 10), b = amounts(inputs, 10, 10);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].add(b[k]); } }];
  },
  'big.subtract': () => {
    const inputs = new PeerInputs(105);
    const a = amounts(inputs, 20, 40), b = amounts(inputs, 0, 20);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].sub(b[k]); } }];
  },
  'big.multiply': () => {
    const inputs = new PeerInputs(106);
    const a = amounts(inputs, -50, 50), b = amounts(inputs, -50, 50);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].mul(b[k]); } }];
  },
  'big.divide': () => {
    const inputs = new PeerInputs(107);
    const a = amounts(inputs, -50, 50), b = amounts(inputs, -50, 50);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].div(b[k]); } }];
  },
  'big.compare': () => {
    const inputs = new PeerInputs(108);
    const a = amounts(inputs, 0, 30), b = amounts(inputs, 0, 30);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].cmp(b[k]); } }];
  },
  'big.compare_same_exponent': () => {
    const inputs = new PeerInputs(109);
    const a = amounts(inputs, 12, 12), b = amounts(inputs, 12, 12);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].cmp(b[k]); } }];
  },
  'big.equals': () => {
    const inputs = new PeerInputs(110);
    const a = amounts(inputs, 10, 12);
    const b = [];
    for (let k = 0; k < COUNT; k++) {
      if (inputs.int(0, 1) === 0n) {
        b.push(a[k]);
      } else {
        const m = inputs.mantissa();
        b.push(BigNumber.fromMantissaExponent(m * 10, Number(inputs.int(10, 12)) - 1));
      }
    }
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].eq(b[k]); } }];
  },
  'big.save_string': () => {
    const inputs = new PeerInputs(111);
    const a = amounts(inputs, -100, 300);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].toString(); } }];
  },
  'big.short_text': () => {
    const inputs = new PeerInputs(112);
    const a = amounts(inputs, 0, 60);
    return [inputs, (n) => {
      for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].toStringWithDecimalPlaces(2); }
    }];
  },
  'decimal.add': () => {
    const inputs = new PeerInputs(201);
    const a = decimals(inputs, FIFTEEN), b = decimals(inputs, FIFTEEN);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].plus(b[k]); } }];
  },
  'decimal.subtract': () => {
    const inputs = new PeerInputs(202);
    const a = decimals(inputs, FIFTEEN), b = decimals(inputs, FIFTEEN);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].minus(b[k]); } }];
  },
  'decimal.multiply': () => {
    const inputs = new PeerInputs(203);
    const a = decimals(inputs, TWELVE), b = decimals(inputs, TWELVE);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].times(b[k]); } }];
  },
  'decimal.divide': () => {
    const inputs = new PeerInputs(204);
    const a = decimals(inputs, FIFTEEN), b = decimals(inputs, FIFTEEN);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].div(b[k]); } }];
  },
  'decimal.compare': () => {
    const inputs = new PeerInputs(205);
    const a = decimals(inputs, FIFTEEN), b = decimals(inputs, FIFTEEN);
    return [inputs, (n) => { for (let i = 0; i < n; i++) { const k = i & MASK; out[k] = a[k].cmp(b[k]); } }];
  },
  'decimal.suffix_text': () => {
    const inputs = new PeerInputs(206);
    const a = decimals(inputs, FIFTEEN);
    return [inputs, (n) => { for (let i = 0; i < n; i++) out[i & MASK] = suffixText(a[i & MASK]); }];
  },
  'decimal.fixed_2': () => {
    const inputs = new PeerInputs(207);
    const a = decimals(inputs, FIFTEEN);
    return [inputs, (n) => {
      for (let i = 0; i < n; i++) out[i & MASK] = a[i & MASK].toFixed(2, DecimalJs.ROUND_HALF_UP);
    }];
  },
  // Coin's percentage text: up to two decimals, then a literal percent sign.
  'decimal.percentage': () => {
    const inputs = new PeerInputs(208);
    const a = decimals(inputs, FIFTEEN);
    return [inputs, (n) => {
      for (let i = 0; i < n; i++) {
        out[i & MASK] = a[i & MASK].toDecimalPlaces(2, DecimalJs.ROUND_HALF_UP).toString() + '%';
      }
    }];
  },
};

function nowNs() {
  return Number(process.hrtime.bigint());
}

// Grows the iteration count until one run lasts `ms`, then times five runs of that size; the
// median and the best of them.
function measure(loop, ms) {
  let n = 1024;
  for (;;) {
    const t0 = nowNs();
    loop(n);
    if (nowNs() - t0 >= ms * 1e6 / 4) break;
    n *= 2;
  }
  n *= 4;
  const samples = [];
  for (let r = 0; r < 5; r++) {
    const t0 = nowNs();
    loop(n);
    samples.push((nowNs() - t0) / n);
  }
  samples.sort((x, y) => x - y);
  return { ns: samples[2], best: samples[0] };
}

const msArg = process.argv.indexOf('--ms');
const ms = msArg > 0 ? Number(process.argv[msArg + 1]) : 200;
const results = {};
for (const [name, make] of Object.entries(operations)) {
  const [inputs, loop] = make();
  results[name] = { ...measure(loop, ms), digest: inputs.hex() };
}
process.stdout.write(JSON.stringify(results, null, 1) + '\n');
