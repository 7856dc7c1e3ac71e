// Writes varied save records the way ordinary game code builds them (lists grown by Add, removed
// and cleared elements, shared and interned strings, shared arrays, null runs), each with the
// dump of its expected content beside it.
using System;
using System.Collections.Generic;
using System.IO;
using System.Text;

namespace Fabrykant.Interop {

public sealed class Generator {
    readonly Random rng_;
    readonly List<string> pool_ = new List<string>();

    Generator(int seed) { rng_ = new Random(seed); }

    static readonly string[] Texts = {
        "working", "idle", "n/a", "żelazo ", "Środki chemiczne", "ILOŚĆ PRODUKTóW",
        "zażółć gęślą jaźń", "42;227.95", "0;10;11.24;1.24", "8;18.09333;17.98;-0.11", "",
        "cena € 12", "fabryka \U0001F3ED", "tab\tnew\nline", "quote \" back \\ slash", "\u0001\u001f",
    };

    public static int Run(string dir, int seed) {
        Directory.CreateDirectory(dir);
        var g = new Generator(seed);
        int n = 0;
        for (int round = 0; round < 4; ++round) {
            g.Save(dir, "daneGry", n++, g.DaneGry());
            g.Save(dir, "podst", n++, g.Podst());
            g.Save(dir, "danePiece", n++, g.Piece());
            g.Save(dir, "prodQue", n++, g.ProdQue(g.rng_.Next(0, 99)));
            g.Save(dir, "chall", n++, g.Chall());
            g.Save(dir, "cas", n++, g.Cash());
            g.Save(dir, "upg", n++, new daneUpg { s_currUpgrLev = g.Ints(24), s_upgrPoints = g.Int() });
            g.Save(dir, "upgOpt", n++, g.UpgOpt());
            g.Save(dir, "fak", n++, g.Fak(g.rng_.Next(0, 16)));
            g.Save(dir, "kur", n++, g.Kursy());
            g.Save(dir, "en", n++, new energyData { s_zuzycie = g.Float() });
            g.Save(dir, "st", n++, g.Stats());
            g.Save(dir, "mine", n++, new daneMine { s_mineLevel = g.Ints(16), s_mineAct = g.Bools(16) });
            g.Save(dir, "hist", n++, g.History(g.rng_.Next(1, 20)));
            g.Save(dir, "daneComp", n++, g.Comp());
        }
        g.Save(dir, "fak_many", n++, g.Fak(300));
        g.Save(dir, "danePiece_runs", n++, g.PieceRuns());
        // A shorter graph written over a longer one without truncating, as the game saves.
        g.SaveOver(dir, "fak_stale", n++, g.Fak(40), g.Fak(2));
        g.SaveOver(dir, "kur_stale", n++, g.Kursy(), new daneKursy { s_czasSesji = 3 });
        return 0;
    }

    void Save(string dir, string name, int n, object record) {
        string path = Path.Combine(dir, string.Format("{0:d3}_{1}", n, name));
        // The expected content comes from the graph in memory, not from reading the file back.
        File.WriteAllText(path + ".json", Json.Dump(record), new UTF8Encoding(false));
        File.WriteAllBytes(path + ".dat", Program.Serialize(record));
    }

    void SaveOver(string dir, string name, int n, object before, object after) {
        string path = Path.Combine(dir, string.Format("{0:d3}_{1}", n, name));
        File.WriteAllBytes(path + ".dat", Program.Serialize(before));
        using (var f = new FileStream(path + ".dat", FileMode.Open, FileAccess.ReadWrite)) {
            byte[] data = Program.Serialize(after);
            f.Write(data, 0, data.Length);
        }
        File.WriteAllText(path + ".json", Json.Dump(after), new UTF8Encoding(false));
    }

    bool Chance(int percent) { return rng_.Next(100) < percent; }

    int Int() {
        switch (rng_.Next(8)) {
            case 0: return 0;
            case 1: return int.MinValue;
            case 2: return int.MaxValue;
            case 3: return -1;
            case 4: return rng_.Next();
            case 5: return -rng_.Next();
            default: return rng_.Next(-50, 500);
        }
    }

    float Float() {
        switch (rng_.Next(24)) {
            case 0: return float.NaN;
            case 1: return -0.0f;
            case 2: return float.PositiveInfinity;
            case 3: return float.NegativeInfinity;
            case 4: return float.Epsilon;
            case 5: return float.MaxValue;
            case 6: return float.MinValue;
            case 7: return 0.1f;
            case 8: {
                // Any bit pattern, quiet and signalling NaNs with payloads included.
                return BitConverter.ToSingle(BitConverter.GetBytes(rng_.Next() ^ (rng_.Next(2) << 31)), 0);
            }
            case 9: return (float)(rng_.NextDouble() * 1e-40);
            case 10: return 0.0f;
            case 11: return -(float)Math.Round(rng_.NextDouble() * 1000, 2);
            case 12: return (float)(rng_.NextDouble() * 1e9);
            default: return (float)Math.Round(rng_.NextDouble() * 100, 2);
        }
    }

    // Prices the way the market builds them: float arithmetic on rounded values.
    float Price() { return (float)Math.Round(rng_.NextDouble() * 30, 2) * 1.0f + 0.01f * rng_.Next(3); }

    string Text() {
        switch (rng_.Next(10)) {
            case 0: return Texts[rng_.Next(Texts.Length)];  // a literal: one interned object
            case 1:
                if (pool_.Count > 0) return pool_[rng_.Next(pool_.Count)];  // shared with an earlier one
                break;
            case 2: return new string('x', rng_.Next(120, 140));  // the length takes two bytes
            case 3: {
                var sb = new StringBuilder();
                int n = rng_.Next(1, 12000);  // up to 24000 bytes: a three-byte length
                for (int i = 0; i < n; ++i) sb.Append("żółw"[rng_.Next(4)]);
                return sb.ToString();
            }
        }
        string s = string.Format("{0};{1}", rng_.Next(16, 105), Math.Round(rng_.NextDouble() * 300, 2));
        if (Chance(30)) s = Texts[rng_.Next(Texts.Length)] + " " + s;
        pool_.Add(s);
        return s;
    }

    char Typ() {
        const string types = "empbkosżŚ€e";
        return types[rng_.Next(types.Length)];
    }

    int[] Ints(int n) {
        if (Chance(8)) return null;
        if (Chance(8)) n = rng_.Next(0, 3);
        var a = new int[n];
        for (int i = 0; i < n; ++i) a[i] = Chance(60) ? rng_.Next(0, 40) : Int();
        return a;
    }

    float[] Floats(int n) {
        if (Chance(8)) return null;
        if (Chance(8)) n = rng_.Next(0, 3);
        var a = new float[n];
        for (int i = 0; i < n; ++i) a[i] = Chance(60) ? Price() : Float();
        return a;
    }

    bool[] Bools(int n) {
        if (Chance(8)) return null;
        if (Chance(8)) n = rng_.Next(0, 3);
        var a = new bool[n];
        for (int i = 0; i < n; ++i) a[i] = Chance(30);
        return a;
    }

    // A list as game code leaves it: grown by Add, sometimes with removals or a clear.
    List<T> Grow<T>(int n, Func<T> make) {
        var l = Chance(20) ? new List<T>(rng_.Next(0, 2 * n + 2)) : new List<T>();
        for (int i = 0; i < n; ++i) l.Add(make());
        switch (rng_.Next(6)) {
            case 0:
                if (l.Count > 0) l.RemoveAt(rng_.Next(l.Count));
                break;
            case 1:
                if (l.Count > 2) l.RemoveRange(1, rng_.Next(1, l.Count - 1));
                break;
            case 2:
                l.Clear();
                if (Chance(50)) l.Add(make());
                break;
            case 3:
                l.TrimExcess();
                break;
        }
        return l;
    }

    daneGry DaneGry() {
        var r = new daneGry {
            s_prodGotoweSzt = Ints(105), s_prodBuildStepsCompl = Ints(105),
            s_prodBuildActualCost = Floats(105), s_towGotowyUsrCena = Floats(105),
            s_prodCenaValue = Ints(105), s_prodDemand = Ints(105),
            s_prodUnlocked = Bools(105), s_prodRevealed = Bools(105), s_prodFirst = Bools(105),
        };
        if (Chance(30)) r.s_prodRevealed = r.s_prodUnlocked;  // one array behind two members
        if (Chance(30)) r.s_prodDemand = r.s_prodGotoweSzt;
        return r;
    }

    danePodstProd Podst() {
        var r = new danePodstProd {
            s_towPodstIle = Ints(6), s_nalicz = Ints(16), s_postep = Floats(16),
            s_towDrugIle = Ints(16), s_towDrugUsrCena = Floats(16),
        };
        if (Chance(30)) r.s_towDrugUsrCena = r.s_postep;
        return r;
    }

    string[] Strings(int n) {
        var a = new string[n];
        for (int i = 0; i < n; ++i) a[i] = Chance(25) ? null : Text();
        return a;
    }

    danePiece Piece() {
        return new danePiece {
            s_pieceStatus = Chance(10) ? null : Strings(Chance(80) ? 6 : rng_.Next(0, 20)),
            s_pieceProgres = Floats(6), s_pieceProd = Ints(6),
            s_pieceSrCenaRaw = Floats(6), s_pieceSpeed = Floats(6),
        };
    }

    // The waiting orders, as many in each array (or, as a reader must take, not).
    daneProdQue ProdQue(int n) {
        var r = new daneProdQue {
            s_prod = Ints(n), s_czas = Floats(n), s_postep = Floats(n),
            s_nazwa = Chance(10) ? null : Strings(n), s_koszt = Floats(n),
        };
        if (Chance(20)) r.s_postep = r.s_czas;  // a fresh queue: nothing counted down yet
        return r;
    }

    // The current challenge and the progress slots (or, as a reader must take, none).
    daneChall Chall() {
        return new daneChall { s_aktualnyChall = rng_.Next(0, 12), s_aktualnyChallProgressInt = Chance(10) ? null : Ints(100) };
    }

    // Strings between null runs of every length class: 1, 2..255, 256 and more.
    danePiece PieceRuns() {
        var l = new List<string>();
        foreach (int run in new[] { 1, 2, 3, 254, 255, 256, 257, 1000, 1 }) {
            l.Add(Text());
            for (int i = 0; i < run; ++i) l.Add(null);
        }
        for (int i = 0; i < 300; ++i) l.Add(null);
        return new danePiece { s_pieceStatus = l.ToArray(), s_pieceProd = new int[0] };
    }

    daneCash Cash() {
        return new daneCash {
            s_kasa = Float(), s_cRawB = Float(), s_cRawP = Float(), s_cUnl = Float(), s_cRawM = Float(),
            s_cTot = Float(), s_iRawS = Float(), s_iProd = Float(), s_iTot = Float(),
        };
    }

    daneUpgOpt UpgOpt() {
        return new daneUpgOpt {
            s_currUpgrLev = Chance(70) ? null : Ints(24), s_upgrPoints = Chance(70) ? 0 : Int(),
            s_RawBuyActive = Chance(50), s_RawBuyProdActive = Bools(11), s_RawOdIlu = Int(),
            s_RawProcessActive = Chance(50), s_RawProcessProdActive = Bools(16),
            s_RawProcessOdIlu = Int(), s_BuildActive = Bools(6), s_BuildProdActive = Bools(100),
        };
    }

    faktura Invoice(int nr) {
        var f = new faktura { kwota = Chance(70) ? Price() * rng_.Next(1, 30) : Float(), czas = rng_.Next(-5, 200),
                              typ = Typ(), nr = nr };
        if (!Chance(30)) f.listaSprzedanychT = Grow(rng_.Next(0, 14), Text);
        return f;
    }

    daneFak Fak(int count) {
        var r = new daneFak { s_nastepnyNR = count + rng_.Next(0, 3) };
        if (Chance(5)) return r;  // no list at all
        int nr = 0;
        r.s_fak = Grow(count, () => Invoice(++nr));
        if (Chance(30)) r.s_fak.Sort((a, b) => b.czas.CompareTo(a.czas));
        // Legal for the format though the game never does it: one invoice object in two slots,
        // one line list in two invoices.
        if (r.s_fak.Count > 0 && Chance(20)) r.s_fak.Add(r.s_fak[rng_.Next(r.s_fak.Count)]);
        if (r.s_fak.Count > 1 && Chance(20)) r.s_fak[1].listaSprzedanychT = r.s_fak[0].listaSprzedanychT;
        return r;
    }

    List<float>[] Histories() {
        if (Chance(5)) return null;
        var a = new List<float>[16];
        for (int i = 0; i < 16; ++i) {
            if (Chance(5)) continue;  // a null slot
            if (i > 0 && Chance(5)) {
                a[i] = a[i - 1];  // one list in two slots
                continue;
            }
            int n = i < 11 ? rng_.Next(0, 310) : 0;
            a[i] = Grow(n, () => Chance(95) ? Price() : Float());
        }
        return a;
    }

    daneKursy Kursy() {
        var r = new daneKursy {
            s_ceny = Histories(), s_ceny3 = Histories(), s_ceny7 = Histories(),
            s_kursOtw = Floats(16), s_cenaAkt = Floats(11), s_trend = Floats(16),
            s_czasSesji = rng_.Next(0, 210), s_listaSprzedanychT = Chance(10) ? null : Grow(rng_.Next(0, 8), Text),
            s_wartoscNaPodsum = Float(), s_faktOtwarta = Chance(50),
        };
        if (Chance(30)) r.s_trend = r.s_kursOtw;
        if (Chance(20) && r.s_ceny != null) r.s_ceny7 = r.s_ceny;
        return r;
    }

    statsData Stats() {
        return new statsData {
            s_gameTime = Int(), s_ileProdBuild = Ints(105), s_ileTierBuild = Chance(80) ? null : Ints(6),
            s_ileRawKupione = Int(), s_ileRawKupioneSz = Ints(5),
        };
    }

    int[,] Table() {
        if (Chance(10)) return null;
        int rows = 10, cols = 105;
        if (Chance(20)) {
            rows = rng_.Next(0, 4);
            cols = rng_.Next(0, 4);
        }
        var t = new int[rows, cols];
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) t[r, c] = Chance(70) ? rng_.Next(0, 10) : Int();
        }
        return t;
    }

    daneHistory History(int rows) {
        return new daneHistory {
            s_step = Int(), s_balance = Floats(rng_.Next(0, 60)), s_lastBalance = Float(), s_time = Int(),
            s_quarterFirst = Ints(rows), s_quarterSpan = Ints(rows), s_quarterMoney = Floats(rows * 10),
            s_quarterBuilt = Ints(rows * 6), s_quarterSold = Ints(rows * 6), s_goodBought = Ints(11),
            s_goodSpent = Floats(11), s_goodSold = Ints(11), s_goodEarned = Floats(11), s_totals = Floats(10),
        };
    }

    companyData Comp() {
        var r = new companyData { s_companyProdBuildKw = Table(), s_companyProdBuildAn = Table(), s_companySkill = Table() };
        if (Chance(20)) r.s_companySkill = r.s_companyProdBuildKw;
        return r;
    }
}

}  // namespace Fabrykant.Interop
