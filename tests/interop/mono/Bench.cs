// Times BinaryFormatter's encode and decode of save files, for comparison with the game's codec.
using System;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Fabrykant.Interop {

public static class Bench {
    // bench MIN_SECONDS FILE...: one JSON line per file with the mean nanoseconds per encode
    // (graph to bytes) and per decode (bytes to graph), each timed for at least MIN_SECONDS.
    public static int Run(string[] args) {
        if (args.Length < 3) {
            Console.Error.WriteLine("usage: Fabrykant.exe bench MIN_SECONDS FILE...");
            return 2;
        }
        double minSeconds = double.Parse(args[1], CultureInfo.InvariantCulture);
        for (int i = 2; i < args.Length; ++i) {
            byte[] data = File.ReadAllBytes(args[i]);
            // Files written under this assembly's name need no binder: time the plain formatter.
            var formatter = new BinaryFormatter();
            object graph = formatter.Deserialize(new MemoryStream(data));
            var buffer = new MemoryStream();
            double encode = Time(minSeconds, () => {
                buffer.SetLength(0);
                formatter.Serialize(buffer, graph);
            });
            double decode = Time(minSeconds, () => formatter.Deserialize(new MemoryStream(data, false)));
            var sb = new StringBuilder("{\"file\": ");
            Json.AppendString(sb, args[i]);
            sb.AppendFormat(CultureInfo.InvariantCulture, ", \"bytes\": {0}, \"encode_ns\": {1:F0}, \"decode_ns\": {2:F0}",
                            data.Length, encode, decode);
            sb.Append('}');
            Console.WriteLine(sb.ToString());
        }
        return 0;
    }

    static double Time(double minSeconds, Action op) {
        for (int i = 0; i < 20; ++i) op();  // JIT and caches
        GC.Collect();
        long iterations = 0;
        var watch = Stopwatch.StartNew();
        int batch = 1;
        while (watch.Elapsed.TotalSeconds < minSeconds) {
            for (int i = 0; i < batch; ++i) op();
            iterations += batch;
            if (batch < 1024) batch *= 2;
        }
        return watch.Elapsed.TotalMilliseconds * 1e6 / iterations;
    }
}

}  // namespace Fabrykant.Interop
