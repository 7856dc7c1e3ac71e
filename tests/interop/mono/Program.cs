// Command-line entry of the interop helper: reads and writes save records with the runtime's own
// BinaryFormatter, so that the game's codec can be compared with it.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Fabrykant.Interop {

public static class Program {
    const string Usage =
        "usage: Fabrykant.exe dump [--canonical] FILE...\n" +
        "       Fabrykant.exe write IN.json OUT.dat [IN.json OUT.dat]...\n" +
        "       Fabrykant.exe gen DIR SEED\n" +
        "       Fabrykant.exe bench ITERATIONS FILE...\n";

    static readonly UTF8Encoding Utf8 = new UTF8Encoding(false);

    public static int Main(string[] args) {
        if (args.Length < 1) {
            Console.Error.Write(Usage);
            return 2;
        }
        try {
            switch (args[0]) {
                case "dump": return Dump(args);
                case "write": return Write(args);
                case "gen":
                    if (args.Length != 3) break;
                    return Generator.Run(args[1], int.Parse(args[2]));
                case "bench": return Bench.Run(args);
            }
        } catch (Exception e) {
            Console.Error.WriteLine("Fabrykant.exe: " + e.Message);
            return 1;
        }
        Console.Error.Write(Usage);
        return 2;
    }

    public static object Deserialize(byte[] data) {
        var f = new BinaryFormatter { Binder = new RecordTypes() };
        return f.Deserialize(new MemoryStream(data));
    }

    public static byte[] Serialize(object graph) {
        var s = new MemoryStream();
        new BinaryFormatter().Serialize(s, graph);
        return s.ToArray();
    }

    // Prints one dump per file, in order. A file that fails is printed as
    // {"file": ..., "error": ...} in its place, and the exit status is 1.
    static int Dump(string[] args) {
        bool canonical = false;
        var files = new List<string>();
        for (int i = 1; i < args.Length; ++i) {
            if (args[i] == "--canonical") canonical = true;
            else files.Add(args[i]);
        }
        if (files.Count == 0) {
            Console.Error.Write(Usage);
            return 2;
        }
        var stdout = Console.OpenStandardOutput();
        int status = 0;
        foreach (string file in files) {
            string text;
            try {
                text = DumpOne(file, canonical);
            } catch (Exception e) {
                string message = e is FormatException ? e.Message : e.GetType().Name + ": " + e.Message;
                Console.Error.WriteLine(file + ": " + message);
                var sb = new StringBuilder("{\"file\": ");
                Json.AppendString(sb, file);
                sb.Append(", \"error\": ");
                Json.AppendString(sb, message);
                text = sb.Append("}\n").ToString();
                status = 1;
            }
            byte[] bytes = Utf8.GetBytes(text);
            stdout.Write(bytes, 0, bytes.Length);
        }
        stdout.Flush();
        return status;
    }

    static string DumpOne(string file, bool canonical) {
        byte[] data = File.ReadAllBytes(file);
        List<string> faults = StreamTypes.Check(data);
        if (faults.Count > 0) throw new FormatException(string.Join("; ", faults.ToArray()));
        object graph = Deserialize(data);
        if (RecordTypes.ByName(graph.GetType().Name) != graph.GetType())
            throw new FormatException("the root object is a " + graph.GetType() + ", not a save record");
        if (canonical) {
            byte[] again = Serialize(Canonical.Copy(graph));
            int n = Math.Min(again.Length, data.Length);
            int at = 0;
            while (at < n && again[at] == data[at]) ++at;
            if (at < n || again.Length != data.Length) {
                throw new FormatException("not the canonical layout: the canonical encoding (" + again.Length +
                                          " bytes) differs from the file (" + data.Length + " bytes) at offset 0x" +
                                          at.ToString("x"));
            }
        }
        return Json.Dump(graph);
    }

    static int Write(string[] args) {
        if (args.Length < 3 || args.Length % 2 != 1) {
            Console.Error.Write(Usage);
            return 2;
        }
        for (int i = 1; i < args.Length; i += 2) {
            object graph;
            try {
                graph = Canonical.FromJson(Json.Parse(File.ReadAllText(args[i], Utf8)));
            } catch (FormatException e) {
                Console.Error.WriteLine(args[i] + ": " + e.Message);
                return 1;
            }
            File.WriteAllBytes(args[i + 1], Serialize(graph));
        }
        return 0;
    }
}

}  // namespace Fabrykant.Interop
