// Builds record graphs in the canonical shape: nothing shared, every list's capacity = count.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;

namespace Fabrykant.Interop {

public static class Canonical {
    static readonly CultureInfo Inv = CultureInfo.InvariantCulture;
    const BindingFlags ListFields = BindingFlags.NonPublic | BindingFlags.Instance;

    // A list whose element array is exactly `items` (its own array, even when empty) and whose
    // version equals its count, as a list filled by count Adds into that capacity.
    public static IList MakeList(Type listType, Array items) {
        var list = (IList)Activator.CreateInstance(listType);
        listType.GetField("_items", ListFields).SetValue(list, items);
        listType.GetField("_size", ListFields).SetValue(list, items.Length);
        listType.GetField("_version", ListFields).SetValue(list, items.Length);
        return list;
    }

    // A string object of its own: equal texts must not be written as one shared object.
    public static string Fresh(string s) {
        return s == null ? null : string.Copy(s);
    }

    // The record in the dump format `json` ({"class": ..., "members": {...}}) as an object graph.
    public static object FromJson(object json) {
        var o = json as JsonObject;
        if (o == null) throw new FormatException("a record must be a JSON object");
        string name = o.Get("class") as string;
        Type t = name == null ? null : RecordTypes.ByName(name);
        if (t == null) throw new FormatException("unknown record class \"" + name + "\"");
        var members = o.Get("members") as JsonObject;
        if (members == null) throw new FormatException(name + ": \"members\" must be an object");
        FieldInfo[] fields = RecordTypes.Members(t);
        if (members.Members.Count != fields.Length)
            throw new FormatException(name + ": " + members.Members.Count + " members, expected " + fields.Length);
        object record = Activator.CreateInstance(t);
        for (int i = 0; i < fields.Length; ++i) {
            if (members.Members[i].Key != fields[i].Name)
                throw new FormatException(name + ": member " + i + " is \"" + members.Members[i].Key +
                                          "\", expected \"" + fields[i].Name + "\"");
            try {
                fields[i].SetValue(record, Value(fields[i].FieldType, members.Members[i].Value));
            } catch (FormatException e) {
                throw new FormatException(name + "." + fields[i].Name + ": " + e.Message);
            }
        }
        return record;
    }

    static object Value(Type t, object json) {
        if (t == typeof(int)) return ParseInt(json);
        if (t == typeof(float)) return ParseFloat(json);
        if (t == typeof(bool)) {
            if (!(json is bool)) throw new FormatException("expected true or false");
            return json;
        }
        if (t == typeof(char)) {
            var s = json as string;
            if (s == null || s.Length != 1) throw new FormatException("expected a one-character string");
            return s[0];
        }
        if (json == null) return null;
        if (t == typeof(string)) {
            var s = json as string;
            if (s == null) throw new FormatException("expected a string");
            return Fresh(s);
        }
        if (t == typeof(int[,])) {
            var rows = AsArray(json);
            int cols = rows.Count > 0 ? AsArray(rows[0]).Count : 0;
            var a = new int[rows.Count, cols];
            for (int r = 0; r < rows.Count; ++r) {
                var row = AsArray(rows[r]);
                if (row.Count != cols) throw new FormatException("rows of different lengths");
                for (int c = 0; c < cols; ++c) a[r, c] = ParseInt(row[c]);
            }
            return a;
        }
        if (t.IsArray) {
            var items = AsArray(json);
            Array a = Array.CreateInstance(t.GetElementType(), items.Count);
            for (int i = 0; i < items.Count; ++i) a.SetValue(Value(t.GetElementType(), items[i]), i);
            return a;
        }
        if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(List<>)) {
            Type e = t.GetGenericArguments()[0];
            var items = AsArray(json);
            Array a = Array.CreateInstance(e, items.Count);
            for (int i = 0; i < items.Count; ++i) a.SetValue(Value(e, items[i]), i);
            return MakeList(t, a);
        }
        if (RecordTypes.ByName(t.Name) == t) {
            object r = FromJson(json);
            if (r.GetType() != t) throw new FormatException("expected a " + t.Name);
            return r;
        }
        throw new FormatException("no JSON form for " + t);
    }

    static List<object> AsArray(object json) {
        var a = json as List<object>;
        if (a == null) throw new FormatException("expected an array");
        return a;
    }

    static int ParseInt(object json) {
        var n = json as JsonNumber;
        int v;
        if (n == null || !int.TryParse(n.Text, NumberStyles.AllowLeadingSign, Inv, out v))
            throw new FormatException("expected a 32-bit integer");
        return v;
    }

    public static float ParseFloat(object json) {
        var s = json as string;
        if (s == "NaN") return float.NaN;
        if (s == "Infinity") return float.PositiveInfinity;
        if (s == "-Infinity") return float.NegativeInfinity;
        var n = json as JsonNumber;
        if (n == null) throw new FormatException("expected a number");
        float f = float.Parse(n.Text, NumberStyles.Float, Inv);
        // This runtime reads "-0.0" as +0.
        if (f == 0 && n.Text.StartsWith("-")) f = -0.0f;
        return f;
    }

    // A canonical copy of a graph read from a file: same values and bits, no sharing left.
    public static object Copy(object v) {
        if (v == null) return null;
        Type t = v.GetType();
        if (t.IsPrimitive) return v;
        if (v is string) return Fresh((string)v);
        if (v is int[,]) return ((int[,])v).Clone();
        if (t.IsArray) {
            var src = (Array)v;
            Array a = Array.CreateInstance(t.GetElementType(), src.Length);
            for (int i = 0; i < src.Length; ++i) a.SetValue(Copy(src.GetValue(i)), i);
            return a;
        }
        if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(List<>)) {
            var src = (IList)v;
            Array a = Array.CreateInstance(t.GetGenericArguments()[0], src.Count);
            for (int i = 0; i < src.Count; ++i) a.SetValue(Copy(src[i]), i);
            return MakeList(t, a);
        }
        object r = Activator.CreateInstance(t);
        foreach (FieldInfo f in RecordTypes.Members(t)) f.SetValue(r, Copy(f.GetValue(v)));
        return r;
    }
}

}  // namespace Fabrykant.Interop
