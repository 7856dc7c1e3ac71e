// The dump format of a save record (one JSON object per file) and a small JSON reader for it.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;
using System.Text;

namespace Fabrykant.Interop {

// A JSON number kept as its text, so that a float is read from the digits themselves.
public sealed class JsonNumber {
    public readonly string Text;
    public JsonNumber(string text) { Text = text; }
}

public sealed class JsonObject {
    public readonly List<KeyValuePair<string, object>> Members = new List<KeyValuePair<string, object>>();

    public object Get(string key) {
        foreach (var m in Members) {
            if (m.Key == key) return m.Value;
        }
        throw new FormatException("missing member \"" + key + "\"");
    }
}

public static class Json {
    static readonly CultureInfo Inv = CultureInfo.InvariantCulture;

    // The whole file: the record's members one per line, nested values on the same line.
    public static string Dump(object record) {
        var sb = new StringBuilder();
        sb.Append("{\"class\": ");
        AppendString(sb, record.GetType().Name);
        sb.Append(", \"members\": {\n");
        FieldInfo[] fields = RecordTypes.Members(record.GetType());
        for (int i = 0; i < fields.Length; ++i) {
            sb.Append("  ");
            AppendString(sb, fields[i].Name);
            sb.Append(": ");
            AppendValue(sb, fields[i].GetValue(record));
            sb.Append(i + 1 < fields.Length ? ",\n" : "\n");
        }
        sb.Append("}}\n");
        return sb.ToString();
    }

    public static void AppendValue(StringBuilder sb, object v) {
        if (v == null) {
            sb.Append("null");
        } else if (v is int) {
            sb.Append(((int)v).ToString(Inv));
        } else if (v is float) {
            sb.Append(FormatFloat((float)v));
        } else if (v is bool) {
            sb.Append((bool)v ? "true" : "false");
        } else if (v is char) {
            AppendString(sb, ((char)v).ToString());
        } else if (v is string) {
            AppendString(sb, (string)v);
        } else if (v is int[,]) {
            var a = (int[,])v;
            sb.Append('[');
            for (int r = 0; r < a.GetLength(0); ++r) {
                if (r > 0) sb.Append(", ");
                sb.Append('[');
                for (int c = 0; c < a.GetLength(1); ++c) {
                    if (c > 0) sb.Append(", ");
                    sb.Append(a[r, c].ToString(Inv));
                }
                sb.Append(']');
            }
            sb.Append(']');
        } else if (v is IList) {
            // Arrays and lists alike; a list shows its first Count elements.
            var l = (IList)v;
            sb.Append('[');
            for (int i = 0; i < l.Count; ++i) {
                if (i > 0) sb.Append(", ");
                AppendValue(sb, l[i]);
            }
            sb.Append(']');
        } else if (RecordTypes.ByName(v.GetType().Name) == v.GetType()) {
            sb.Append("{\"class\": ");
            AppendString(sb, v.GetType().Name);
            sb.Append(", \"members\": {");
            FieldInfo[] fields = RecordTypes.Members(v.GetType());
            for (int i = 0; i < fields.Length; ++i) {
                if (i > 0) sb.Append(", ");
                AppendString(sb, fields[i].Name);
                sb.Append(": ");
                AppendValue(sb, fields[i].GetValue(v));
            }
            sb.Append("}}");
        } else {
            throw new ArgumentException("no dump format for " + v.GetType());
        }
    }

    // 7 significant digits, or 9 when 7 do not read back as the same float.
    public static string FormatFloat(float f) {
        if (float.IsNaN(f)) return "\"NaN\"";
        if (float.IsPositiveInfinity(f)) return "\"Infinity\"";
        if (float.IsNegativeInfinity(f)) return "\"-Infinity\"";
        if (f == 0) return BitConverter.ToInt32(BitConverter.GetBytes(f), 0) < 0 ? "-0.0" : "0.0";
        string s = f.ToString("G7", Inv);
        if (float.Parse(s, Inv) != f) s = f.ToString("G9", Inv);
        if (s.IndexOf('.') < 0 && s.IndexOf('E') < 0) s += ".0";
        return s;
    }

    public static void AppendString(StringBuilder sb, string s) {
        sb.Append('"');
        foreach (char c in s) {
            switch (c) {
                case '"': sb.Append("\\\""); break;
                case '\\': sb.Append("\\\\"); break;
                case '\n': sb.Append("\\n"); break;
                case '\r': sb.Append("\\r"); break;
                case '\t': sb.Append("\\t"); break;
                case '\b': sb.Append("\\b"); break;
                case '\f': sb.Append("\\f"); break;
                default:
                    if (c < 0x20) sb.Append("\\u").Append(((int)c).ToString("x4"));
                    else sb.Append(c);
                    break;
            }
        }
        sb.Append('"');
    }

    public static object Parse(string text) {
        int pos = 0;
        object v = ParseValue(text, ref pos);
        SkipSpace(text, ref pos);
        if (pos != text.Length) throw Error(text, pos, "text after the value");
        return v;
    }

    static FormatException Error(string text, int pos, string what) {
        return new FormatException("JSON: " + what + " at offset " + pos);
    }

    static void SkipSpace(string t, ref int pos) {
        while (pos < t.Length && (t[pos] == ' ' || t[pos] == '\n' || t[pos] == '\r' || t[pos] == '\t')) ++pos;
    }

    static void Expect(string t, ref int pos, char c) {
        SkipSpace(t, ref pos);
        if (pos >= t.Length || t[pos] != c) throw Error(t, pos, "expected '" + c + "'");
        ++pos;
    }

    static object ParseValue(string t, ref int pos) {
        SkipSpace(t, ref pos);
        if (pos >= t.Length) throw Error(t, pos, "unexpected end");
        char c = t[pos];
        if (c == '{') {
            ++pos;
            var o = new JsonObject();
            SkipSpace(t, ref pos);
            if (pos < t.Length && t[pos] == '}') { ++pos; return o; }
            while (true) {
                SkipSpace(t, ref pos);
                if (pos >= t.Length || t[pos] != '"') throw Error(t, pos, "expected a member name");
                string key = ParseString(t, ref pos);
                Expect(t, ref pos, ':');
                o.Members.Add(new KeyValuePair<string, object>(key, ParseValue(t, ref pos)));
                SkipSpace(t, ref pos);
                if (pos < t.Length && t[pos] == ',') { ++pos; continue; }
                Expect(t, ref pos, '}');
                return o;
            }
        }
        if (c == '[') {
            ++pos;
            var a = new List<object>();
            SkipSpace(t, ref pos);
            if (pos < t.Length && t[pos] == ']') { ++pos; return a; }
            while (true) {
                a.Add(ParseValue(t, ref pos));
                SkipSpace(t, ref pos);
                if (pos < t.Length && t[pos] == ',') { ++pos; continue; }
                Expect(t, ref pos, ']');
                return a;
            }
        }
        if (c == '"') return ParseString(t, ref pos);
        if (string.CompareOrdinal(t, pos, "null", 0, 4) == 0) { pos += 4; return null; }
        if (string.CompareOrdinal(t, pos, "true", 0, 4) == 0) { pos += 4; return true; }
        if (string.CompareOrdinal(t, pos, "false", 0, 5) == 0) { pos += 5; return false; }
        int start = pos;
        while (pos < t.Length && "+-0123456789.eE".IndexOf(t[pos]) >= 0) ++pos;
        if (pos == start) throw Error(t, pos, "unexpected character");
        return new JsonNumber(t.Substring(start, pos - start));
    }

    static string ParseString(string t, ref int pos) {
        ++pos;
        var sb = new StringBuilder();
        while (true) {
            if (pos >= t.Length) throw Error(t, pos, "unterminated string");
            char c = t[pos++];
            if (c == '"') return sb.ToString();
            if (c != '\\') { sb.Append(c); continue; }
            if (pos >= t.Length) throw Error(t, pos, "unterminated string");
            char e = t[pos++];
            switch (e) {
                case '"': sb.Append('"'); break;
                case '\\': sb.Append('\\'); break;
                case '/': sb.Append('/'); break;
                case 'n': sb.Append('\n'); break;
                case 'r': sb.Append('\r'); break;
                case 't': sb.Append('\t'); break;
                case 'b': sb.Append('\b'); break;
                case 'f': sb.Append('\f'); break;
                case 'u':
                    if (pos + 4 > t.Length) throw Error(t, pos, "short \\u escape");
                    sb.Append((char)int.Parse(t.Substring(pos, 4), NumberStyles.HexNumber, Inv));
                    pos += 4;
                    break;
                default: throw Error(t, pos, "unknown escape");
            }
        }
    }
}

}  // namespace Fabrykant.Interop
