// The save records as the game declares them: class names, member names, types and order.
using System;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyTitle("Fabrykant")]
[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class daneGry {
    public int[] s_prodGotoweSzt;
    public int[] s_prodBuildStepsCompl;
    public float[] s_prodBuildActualCost;
    public float[] s_towGotowyUsrCena;
    public int[] s_prodCenaValue;
    public int[] s_prodDemand;
    public bool[] s_prodUnlocked;
    public bool[] s_prodRevealed;
    public bool[] s_prodFirst;
}

[Serializable]
public class danePodstProd {
    public int[] s_towPodstIle;
    public int[] s_nalicz;
    public float[] s_postep;
    public int[] s_towDrugIle;
    public float[] s_towDrugUsrCena;
}

[Serializable]
public class danePiece {
    public string[] s_pieceStatus;
    public float[] s_pieceProgres;
    public int[] s_pieceProd;
    public float[] s_pieceSrCenaRaw;
    public float[] s_pieceSpeed;
}

[Serializable]
public class daneProdQue {
    public int[] s_prod;
    public float[] s_czas;
    public float[] s_postep;
    public string[] s_nazwa;
    public float[] s_koszt;
}

[Serializable]
public class daneChall {
    public int s_aktualnyChall;
    public int[] s_aktualnyChallProgressInt;
}

[Serializable]
public class daneCash {
    public float s_kasa;
    public float s_cRawB;
    public float s_cRawP;
    public float s_cUnl;
    public float s_cRawM;
    public float s_cTot;
    public float s_iRawS;
    public float s_iProd;
    public float s_iTot;
}

[Serializable]
public class faktura {
    public float kwota;
    public int czas;
    public char typ;
    public int nr;
    public List<string> listaSprzedanychT;
}

[Serializable]
public class daneFak {
    public int s_nastepnyNR;
    public List<faktura> s_fak;
}

[Serializable]
public class daneKursy {
    public List<float>[] s_ceny;
    public List<float>[] s_ceny3;
    public List<float>[] s_ceny7;
    public float[] s_kursOtw;
    public float[] s_cenaAkt;
    public float[] s_trend;
    public int s_czasSesji;
    public List<string> s_listaSprzedanychT;
    public float s_wartoscNaPodsum;
    public bool s_faktOtwarta;
}

[Serializable]
public class daneUpg {
    public int[] s_currUpgrLev;
    public int s_upgrPoints;
}

[Serializable]
public class daneUpgOpt {
    public int[] s_currUpgrLev;
    public int s_upgrPoints;
    public bool s_RawBuyActive;
    public bool[] s_RawBuyProdActive;
    public int s_RawOdIlu;
    public bool s_RawProcessActive;
    public bool[] s_RawProcessProdActive;
    public int s_RawProcessOdIlu;
    public bool[] s_BuildActive;
    public bool[] s_BuildProdActive;
}

[Serializable]
public class energyData {
    public float s_zuzycie;
}

[Serializable]
public class statsData {
    public int s_gameTime;
    public int[] s_ileProdBuild;
    public int[] s_ileTierBuild;
    public int s_ileRawKupione;
    public int[] s_ileRawKupioneSz;
}

[Serializable]
public class daneMine {
    public int[] s_mineLevel;
    public bool[] s_mineAct;
}

[Serializable]
public class daneHistory {
    public int s_step;
    public float[] s_balance;
    public float s_lastBalance;
    public int s_time;
    public int[] s_quarterFirst;
    public int[] s_quarterSpan;
    public float[] s_quarterMoney;
    public int[] s_quarterBuilt;
    public int[] s_quarterSold;
    public int[] s_goodBought;
    public float[] s_goodSpent;
    public int[] s_goodSold;
    public float[] s_goodEarned;
    public float[] s_totals;
}

[Serializable]
public class companyData {
    public int[,] s_companyProdBuildKw;
    public int[,] s_companyProdBuildAn;
    public int[,] s_companySkill;
}

namespace Fabrykant.Interop {

// Looks up the record classes by name and maps any library name onto this assembly, so files
// written under another library name load too.
public sealed class RecordTypes : System.Runtime.Serialization.SerializationBinder {
    public static readonly Type[] All = {
        typeof(daneGry), typeof(danePodstProd), typeof(danePiece), typeof(daneProdQue), typeof(daneChall), typeof(daneCash),
        typeof(faktura), typeof(daneFak), typeof(daneKursy), typeof(daneUpg), typeof(daneUpgOpt),
        typeof(energyData), typeof(statsData), typeof(daneMine), typeof(daneHistory), typeof(companyData),
    };
    public static readonly Type[] Lists = {
        typeof(List<float>), typeof(List<string>), typeof(List<faktura>),
    };
    public static readonly string LibraryName = typeof(faktura).Assembly.FullName;

    public static Type ByName(string name) {
        foreach (Type t in All) {
            if (t.Name == name) return t;
        }
        return null;
    }

    // The fields BinaryFormatter writes for a type, in the order it writes them.
    public static FieldInfo[] Members(Type t) {
        var members = System.Runtime.Serialization.FormatterServices.GetSerializableMembers(t);
        var fields = new FieldInfo[members.Length];
        for (int i = 0; i < members.Length; ++i) fields[i] = (FieldInfo)members[i];
        return fields;
    }

    public override Type BindToType(string assemblyName, string typeName) {
        Type record = ByName(typeName);
        if (record != null) return record;
        if (typeName == "faktura[]") return typeof(faktura[]);
        string name = NormaliseTypeName(typeName);
        foreach (Type t in Lists) {
            if (name == t.FullName) return t;
            if (name == t.FullName + "[]") return t.MakeArrayType();
        }
        return null;
    }

    static readonly System.Text.RegularExpressions.Regex RecordArgument =
        new System.Text.RegularExpressions.Regex(@"\[\[(\w+), [^\]]*\]\]");

    // A generic system type names its record-class argument with the writer's library; this
    // puts this assembly's name there so that the name can be compared with ours.
    public static string NormaliseTypeName(string typeName) {
        return RecordArgument.Replace(typeName, m =>
            ByName(m.Groups[1].Value) != null ? "[[" + m.Groups[1].Value + ", " + LibraryName + "]]"
                                              : m.Value);
    }
}

}  // namespace Fabrykant.Interop
