#!/usr/bin/env python3
# Attacks velvet-levels, velvet-sim and the game from outside with hostile numbers, sizes,
# encodings and outputs, and counts what held: bad input refused with a message and a failing
# exit (good input accepted), no crash or sanitizer report, no raw control byte, under 4 KB said,
# and for the size cases under a 2 GiB address-space limit (release builds only: the sanitizers
# reserve more). docs/reliability.md gives the last counts.
#   scripts/attack-numbers.py build/release      (or build/ci; it works in a temporary folder)
import atexit, json, os, resource, shutil, subprocess, sys, tempfile
B = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build/release')
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, 'data')
REPLAY = os.path.join(ROOT, 'tests/sim/fixtures/level-10-run-0.replay')
WORK = tempfile.mkdtemp(prefix='vo-attack-')
atexit.register(shutil.rmtree, WORK, True)
os.chdir(WORK)
L = B + '/velvet-levels'; S = B + '/velvet-sim'
base = open(DATA + '/Levels/7.txt').read()
res = {}
def record(cat, ok, desc, detail):
    res.setdefault(cat, []).append((ok, desc, detail))
def run(cat, args, expect, stdout=subprocess.PIPE, mem=False, stdin=subprocess.DEVNULL):
    pre = None
    if mem and 'release' in B:
        def pre():
            resource.setrlimit(resource.RLIMIT_AS, (2 << 30, 2 << 30))
    p = subprocess.run(args, stdout=stdout, stderr=subprocess.PIPE, stdin=stdin, preexec_fn=pre, timeout=300)
    err = p.stderr.decode('latin-1'); out = p.stdout.decode('latin-1') if isinstance(p.stdout, bytes) else ''
    crashed = p.returncode < 0 or any(k in err for k in ('Sanitizer', 'runtime error', 'terminate called', 'bad_alloc', 'what():'))
    raw = any(c in err + out for c in ('\x1b', '\x00'))
    if expect == 'refuse': ok = p.returncode != 0 and len((err + out).strip().splitlines()) >= 1
    elif expect == 'accept': ok = p.returncode == 0
    else: ok = True
    ok = ok and not crashed and not raw and len(err) < 4000
    record(cat, ok, ' '.join(os.path.basename(a)[:50] for a in args), (expect, crashed, raw, p.returncode, (err + out).strip().splitlines()[:1]))
    return p
def write(name, data):
    with open(name, 'wb') as f: f.write(data if isinstance(data, bytes) else data.encode('utf-8'))
    return name
def rep(field, value):
    out = []
    for l in base.split('\n'):
        out.append(field + value if l.startswith(field) else l)
    return '\n'.join(out)

# 1. odd numbers in every header of a level file
odd = ['-1', '0', '2147483647', '2147483648', '-2147483648', '-2147483649', '1e3', '0x10', '+-5', '1_000',
       '\uff11', '\u0663', '99999999999999999999999', '', '1.5', 'nan', 'inf', '10000', '100000001', '1073741824']
fields = {'MODE': ' {}', 'SIZE ': '{}/8', 'LIMIT': ' 0/{}', 'COLOR LIMIT ': '{}', 'STARS': ' 500/1750/{}',
          'COLLECT COUNT ': '{}/20', 'COLLECT ITEMS ': '{}/4'}
accepted = {('STARS', '10000'), ('STARS', '0'), ('COLLECT COUNT ', '0')}
for f, form in fields.items():
    for v in odd:
        t = write('odd.txt', rep(f, form.format(v)))
        exp = 'accept' if (f, v) in accepted else 'refuse'
        if f == 'STARS' and v in ('10000', '2147483647'): exp = 'any'
        if f == 'MODE' and v in ('0',): exp = 'any'
        if f.startswith('COLLECT') and v == '': exp = 'any'  # an empty piece is dropped, as the format says
        if f == 'COLLECT ITEMS ' and v in ('0',): exp = 'any'
        run('numbers in level files', [L, 'check', t], exp)
        run('numbers in level files', [L, 'show', t], exp)
        run('numbers in level files', [S, 'run', t, '--runs', '1', '--threads', '1'], 'any')
# 2. command-line numbers
for opt, vals in {'--runs': ['0', '-1', '2147483648', '1e3', '10000001', 'x', ''],
                  '--threads': ['-1', '1025', '99999999999999999999', '1.5'],
                  '--seed': ['-1', '18446744073709551616', '0x1', '+1', ' 1'],
                  '--shard': ['0/0', '1/1', '0/2147483647', '-1/2', '0/4097', '2147483647/1', '0/1/2', '/'],
                  '--step': ['0', '1e300', 'nan', '-0.01', 'inf']}.items():
    for v in vals:
        run('numbers on command lines', [S, 'run', '1', opt, v], 'refuse')
for r in ['1-2147483647', '2147483647', '0', '-5', '5-1', '1-100001', '99999999999999999999', '1--2']:
    run('numbers on command lines', [S, 'run', r, '--runs', '1'], 'refuse')
for opt, vals in {'--seed': ['-1', '18446744073709551616'], '--count': ['0', '1001', '2147483648'],
                  '--size': ['0x9', '9x', 'x9', '99999999999x9', '9X9', '33x9']}.items():
    for v in vals:
        run('numbers on command lines', [L, 'generate', '--goal', 'score', opt, v, '--out', 'gen'], 'refuse')
G = B + '/velvet-orchard'
if os.path.exists(G):
    for opt, vals in {'--window': ['0x0', '63x960', '540x16385', '540x', 'x960', '540x960x1', '99999999999x9'],
                      '--frames': ['-1', '100000001', '1e9'], '--level': ['0', '100001', '-1', '2147483648'],
                      '--seed': ['-1', '18446744073709551616']}.items():
        for v in vals:
            run('numbers on command lines', [G, opt, v, '--frames', '1'], 'refuse')
# 3. results files with numbers at the edge
shard = 'shard.json'
subprocess.run([S, 'run', '1', '--runs', '2', '--threads', '1', '--json', shard], capture_output=True)
good = json.load(open(shard))
def variant(path, fn):
    j = json.loads(json.dumps(good)); fn(j); write(path, json.dumps(j)); return path
edits = []
for field in ['runsPerLevel', 'seed']:
    for v in [-1, 2**31, 2**64, 1e300, True, '7', None]:
        edits.append((field, v, lambda j, f=field, v=v: j.__setitem__(f, v)))
for v in ['0/2147483647', '0/0', '5/2', '-1/2', '0/4097', 'x', 1, None]:
    edits.append(('shard', v, lambda j, v=v: j.__setitem__('shard', v)))
for v in [1e300, -1, 2**31, 1025, True, 'x', None]:
    edits.append(('threads', v, lambda j, v=v: j['timing'].__setitem__('threads', v)))
for v in [1e300, -1, 'x']:
    edits.append(('wallSeconds', v, lambda j, v=v: j['timing'].__setitem__('wallSeconds', v)))
for k in range(10):
    for v in [-1, 2**31, 2**63, 1e300, True, 0.5, 'x', None]:
        edits.append(('record[%d]' % k, v, lambda j, k=k, v=v: j['levels'][0]['records'][0].__setitem__(k, v)))
for v in [None, 5, True, '']:
    edits.append(('level', v, lambda j, v=v: j['levels'][0].__setitem__('level', v)))
for v in [-1, 2**31, 1e300, None]:
    edits.append(('number', v, lambda j, v=v: j['levels'][0].__setitem__('number', v)))
for name, v, fn in edits:
    p = variant('edited.json', fn)
    exp = 'refuse'
    if name == 'level' and v == '': exp = 'any'
    if name == 'seed' and v == 2**31: exp = 'accept'
    run('numbers in results files', [S, 'merge', p], exp)
    run('numbers in results files', [S, 'compare', p, shard], exp)
# sums that can grow: two records of INT_MAX failures, and a merge of two shards
def big(j):
    for r in j['levels'][0]['records']: r[9] = 2**31 - 1; r[4] = 2**31 - 1
variant('big.json', big)
p = run('sums in merge', [S, 'merge', 'big.json'], 'accept')
record('sums in merge', '4294967294' in p.stdout.decode(), 'merge prints the wide sum', p.stdout.decode().splitlines()[1:2])
subprocess.run([S, 'run', '1', '1', '--runs', '1', '--threads', '1', '--json', 'twice.json'], capture_output=True)
run('sums in merge', [S, 'compare', 'twice.json', 'twice.json'], 'refuse')
for i in range(2):
    subprocess.run([S, 'run', '1-3', '--runs', '4', '--threads', '1', '--shard', '%d/2' % i, '--json', 's%d.json' % i], capture_output=True)
run('sums in merge', [S, 'merge', 's0.json', 's1.json'], 'accept')
run('sums in merge', [S, 'merge', 's0.json', 's0.json'], 'refuse')
run('sums in merge', [S, 'merge', 's0.json'], 'refuse')
# 4. sizes: sparse files and just-over files, memory under a 2 GiB address-space limit
def sparse(name, size):
    with open(name, 'wb') as f: f.truncate(size)
    return name
for size in [3 << 30, (4 << 20) + 1, 100 << 20]:
    t = sparse('big-level.txt', size)
    for args in ([L, 'show', t], [L, 'check', t], [S, 'run', t, '--runs', '1']):
        run('sizes', args, 'refuse', mem=True)
ok4 = write('exact.txt', base + '\n' * ((4 << 20) - len(base.encode())))
run('sizes', [L, 'check', ok4], 'accept', mem=True)
for size in [3 << 30, (64 << 20) + 1]:
    t = sparse('big.json', size)
    run('sizes', [S, 'merge', t], 'refuse', mem=True)
    run('sizes', [S, 'compare', t, shard], 'refuse', mem=True)
t = sparse('big.replay', 3 << 30)
run('sizes', [L, 'play', '--replay', t, '--data', DATA], 'refuse', mem=True)
run('sizes', [L, 'play', t], 'refuse', mem=True)
t = sparse('big-bands.json', 3 << 30)
run('sizes', [S, 'check', '--bands', t], 'refuse', mem=True)
variant('wide-shard.json', lambda j: j.__setitem__('shard', '0/2147483647'))
run('sizes', [S, 'merge', 'wide-shard.json'], 'refuse', mem=True)
# 5. encodings
encs = {'utf16le-bom': b'\xff\xfe' + base.encode('utf-16-le'), 'utf16be-bom': b'\xfe\xff' + base.encode('utf-16-be'),
        'utf16le': base.encode('utf-16-le'), 'utf32': base.encode('utf-32'), 'latin1-name': base.encode(),
        'nul-in-number': base.replace('LIMIT 0/23', 'LIMIT 0/2\x003').encode(),
        'cr-only': base.replace('\n', '\r').encode(), 'bom-utf8': b'\xef\xbb\xbf' + base.encode(),
        'crlf': base.replace('\n', '\r\n').encode(), 'esc-in-number': base.replace('LIMIT 0/23', 'LIMIT 0/\x1b[2J23').encode()}
for name, data in encs.items():
    t = write(name + '.txt', data)
    exp = 'accept' if name in ('bom-utf8', 'crlf', 'latin1-name') else 'refuse'
    run('encodings', [L, 'check', t], exp)
    run('encodings', [L, 'show', t], exp)
# control bytes in file names reach no terminal raw
ctl = 'ctl-\x1b[2J-\r-name.txt'
write(ctl, base)
for args in ([L, 'show', ctl], [L, 'check', ctl], [S, 'run', ctl, '--runs', '1', '--threads', '1']):
    run('control bytes in names', args, 'accept')
write('ctl-broken-\x1b[31m.txt', 'MODE 9\n')
run('control bytes in names', [L, 'check', 'ctl-broken-\x1b[31m.txt'], 'refuse')
subprocess.run([S, 'run', ctl, '--runs', '1', '--threads', '1', '--json', 'ctl.json'], capture_output=True)
run('control bytes in names', [S, 'merge', 'ctl.json'], 'accept')
run('control bytes in names', [S, 'compare', 'ctl.json', 'ctl.json'], 'accept')
# 6. standard output full or closed
cmds = [[L, 'show', DATA + '/Levels/7.txt'], [L, 'check', DATA + '/Levels/7.txt'], [L, 'check', DATA + '/Levels'],
        [L, 'play', '--replay', REPLAY, '--data', DATA],
        [S, 'run', '1', '--runs', '1'], [S, 'run', '1', '--runs', '1', '--json', '/dev/stdout'],
        [S, 'merge', shard], [S, 'compare', shard, shard], [S, 'check', '1', '--runs', '1'], [L, '--help'], [S, '--help']]
for c in cmds:
    with open('/dev/full', 'w') as full:
        run('standard output', c, 'refuse', stdout=full)
    # closed: the child's fd 1 is closed
    p = subprocess.run(['bash', '-c', '"$@" >&-', '_'] + c, capture_output=True, timeout=120)
    err = p.stderr.decode('latin-1')
    record('standard output', p.returncode != 0 and 'cannot write standard output' in err, 'closed: ' + ' '.join(os.path.basename(a) for a in c), (p.returncode, err.strip().splitlines()[:1]))
# bands files
for text in ['{"bot": 5, "levels": [{"level": 1, "winRate": [0, 1]}]}', '{"levels": [{"level": null, "winRate": [0, 1]}]}',
             '{"levels": [{"level": true, "winRate": [0, 1]}]}', '{"levels": [{"level": 1.5, "winRate": [0, 1]}]}',
             '{"levels": [{"level": -3, "winRate": [0, 1]}]}', '{"levels": [{"level": 1, "winRate": [1e300, 1]}]}',
             '{"levels": [{"level": 1, "winRate": [0.9, 0.1]}]}', '{"levels": [{"level": 1, "winRate": "x"}]}',
             '{"levels": [5]}', '{"levels": []}', '[]', '{"levels": [{"level": 2147483648, "winRate": [0, 1]}]}']:
    run('bands files', [S, 'check', '--bands', write('bands.json', text), '--runs', '1'], 'refuse')
tot = 0; okc = 0
failed = False
for cat, rs in res.items():
    n = len(rs); k = sum(1 for r in rs if r[0]); tot += n; okc += k
    print('%-28s %4d tried, %4d held' % (cat, n, k))
    for r in rs:
        if not r[0]:
            print('   FAILED:', repr(r[1]), r[2])
            failed = True
print('%d passed, %d failed' % (okc, tot - okc))
sys.exit(1 if failed else 0)
