// Reads the class records of a serialized graph and checks their member names and types against
// the record classes: the deserializer itself fills missing members with zero and reads mistyped
// values without complaint, so only the stream's own metadata shows such faults.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Text;

namespace Fabrykant.Interop {

public sealed class StreamTypes {
    sealed class ClassMeta {
        public string Name;
        public string[] Members;
        public byte[] Kinds;
        public object[] Infos;   // byte primitive type, string class name, or ClassRef
        public int Library = -1; // -1 for a system class
        public long Offset;
    }

    sealed class ClassRef {
        public string Name;
        public int Library;
    }

    const byte Primitive = 0, StringKind = 1, ObjectKind = 2, SystemClass = 3, ClassKind = 4,
               ObjectArray = 5, StringArray = 6, PrimitiveArray = 7;

    readonly byte[] data_;
    int pos_;
    readonly Dictionary<int, ClassMeta> metaById_ = new Dictionary<int, ClassMeta>();
    readonly List<ClassMeta> classes_ = new List<ClassMeta>();
    readonly Dictionary<int, string> libraries_ = new Dictionary<int, string>();

    StreamTypes(byte[] data) { data_ = data; }

    // The faults found in the stream's class records; empty when every record class and list
    // carries exactly the members, member order and member types declared here.
    public static List<string> Check(byte[] data) {
        var s = new StreamTypes(data);
        var faults = new List<string>();
        try {
            s.Walk();
        } catch (Exception e) {
            faults.Add("stream: " + e.Message);
            return faults;
        }
        foreach (ClassMeta c in s.classes_) s.CheckClass(c, faults);
        return faults;
    }

    void CheckClass(ClassMeta c, List<string> faults) {
        string where = "class record '" + c.Name + "' at 0x" + c.Offset.ToString("x");
        Type t;
        if (c.Library >= 0) {
            t = RecordTypes.ByName(c.Name);
            if (t == null) { faults.Add(where + ": not a record class"); return; }
            if (!libraries_.ContainsKey(c.Library)) faults.Add(where + ": unknown library " + c.Library);
        } else {
            string name = RecordTypes.NormaliseTypeName(c.Name);
            t = null;
            foreach (Type l in RecordTypes.Lists) {
                if (l.FullName == name) t = l;
            }
            if (t == null) { faults.Add(where + ": not a list type of the records"); return; }
        }
        FieldInfo[] fields = RecordTypes.Members(t);
        if (fields.Length != c.Members.Length) {
            faults.Add(where + ": " + c.Members.Length + " members, expected " + fields.Length);
        }
        for (int i = 0; i < Math.Min(fields.Length, c.Members.Length); ++i) {
            string m = where + " member " + i + " '" + c.Members[i] + "'";
            if (c.Members[i] != fields[i].Name) {
                faults.Add(m + ": expected the name '" + fields[i].Name + "'");
                continue;
            }
            string want = Describe(Expected(fields[i].FieldType));
            string got = Describe(c.Kinds[i], c.Infos[i]);
            if (want != got) faults.Add(m + ": type " + got + ", declared " + want);
        }
    }

    static object[] Expected(Type t) {
        if (t.IsPrimitive) return new object[] { Primitive, PrimitiveCode(t) };
        if (t == typeof(string)) return new object[] { StringKind, null };
        if (t == typeof(object)) return new object[] { ObjectKind, null };
        if (t.IsArray && t.GetArrayRank() == 1) {
            Type e = t.GetElementType();
            if (e.IsPrimitive) return new object[] { PrimitiveArray, PrimitiveCode(e) };
            if (e == typeof(string)) return new object[] { StringArray, null };
            if (e == typeof(object)) return new object[] { ObjectArray, null };
            if (RecordTypes.ByName(e.Name) == e) return new object[] { ClassKind, new ClassRef { Name = e.Name + "[]" } };
        }
        if (RecordTypes.ByName(t.Name) == t) return new object[] { ClassKind, new ClassRef { Name = t.Name } };
        return new object[] { SystemClass, t.FullName };
    }

    string Describe(object[] e) { return Describe((byte)e[0], e[1]); }

    string Describe(byte kind, object info) {
        switch (kind) {
            case Primitive: return "primitive " + info;
            case StringKind: return "string";
            case ObjectKind: return "object";
            case SystemClass: return "system class " + RecordTypes.NormaliseTypeName((string)info);
            case ClassKind: {
                var r = (ClassRef)info;
                // Any library the stream declares will do: the class name is what must match.
                return "class " + r.Name;
            }
            case ObjectArray: return "object[]";
            case StringArray: return "string[]";
            case PrimitiveArray: return "primitive[] " + info;
            default: return "type kind " + kind;
        }
    }

    static byte PrimitiveCode(Type t) {
        if (t == typeof(bool)) return 1;
        if (t == typeof(byte)) return 2;
        if (t == typeof(char)) return 3;
        if (t == typeof(double)) return 6;
        if (t == typeof(short)) return 7;
        if (t == typeof(int)) return 8;
        if (t == typeof(long)) return 9;
        if (t == typeof(sbyte)) return 10;
        if (t == typeof(float)) return 11;
        if (t == typeof(ushort)) return 14;
        if (t == typeof(uint)) return 15;
        if (t == typeof(ulong)) return 16;
        throw new ArgumentException("no primitive code for " + t);
    }

    FormatException Fault(string what) {
        return new FormatException(what + " at offset 0x" + pos_.ToString("x"));
    }

    byte U8() {
        if (pos_ >= data_.Length) throw Fault("end of data");
        return data_[pos_++];
    }

    int I32() {
        if (pos_ + 4 > data_.Length) throw Fault("end of data");
        int v = BitConverter.ToInt32(data_, pos_);
        pos_ += 4;
        return v;
    }

    void Skip(int n) {
        if (n < 0 || pos_ + n > data_.Length) throw Fault("end of data");
        pos_ += n;
    }

    string Lps() {
        int len = 0;
        for (int shift = 0; ; shift += 7) {
            if (shift > 28) throw Fault("bad string length");
            byte b = U8();
            len |= (b & 0x7f) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (len < 0 || pos_ + len > data_.Length) throw Fault("string past the end");
        string s = Encoding.UTF8.GetString(data_, pos_, len);
        pos_ += len;
        return s;
    }

    void Walk() {
        if (U8() != 0) throw Fault("no stream header");
        Skip(16);
        while (true) {
            int at = pos_;
            byte rt = U8();
            if (rt == 11) return;
            if (rt == 12) {
                int id = I32();
                libraries_[id] = Lps();
                continue;
            }
            pos_ = at;
            Record();
        }
    }

    // One record in a value position; returns how many array slots it fills.
    int Record() {
        int at = pos_;
        byte rt = U8();
        switch (rt) {
            case 1: {
                I32();
                int metaId = I32();
                ClassMeta m;
                if (!metaById_.TryGetValue(metaId, out m)) throw Fault("ClassWithId of unknown metadata " + metaId);
                Values(m);
                return 1;
            }
            case 4:
            case 5: {
                var m = new ClassMeta { Offset = at };
                int id = I32();
                m.Name = Lps();
                int n = I32();
                if (n < 0 || n > 10000) throw Fault("bad member count");
                m.Members = new string[n];
                for (int i = 0; i < n; ++i) m.Members[i] = Lps();
                m.Kinds = new byte[n];
                m.Infos = new object[n];
                for (int i = 0; i < n; ++i) m.Kinds[i] = U8();
                for (int i = 0; i < n; ++i) m.Infos[i] = AdditionalInfo(m.Kinds[i]);
                if (rt == 5) m.Library = I32();
                metaById_[id] = m;
                classes_.Add(m);
                Values(m);
                return 1;
            }
            case 6: I32(); Lps(); return 1;
            case 7: {
                I32();
                byte shape = U8();
                int rank = I32();
                if (rank < 1 || rank > 32) throw Fault("bad array rank");
                long count = 1;
                for (int i = 0; i < rank; ++i) {
                    int len = I32();
                    if (len < 0) throw Fault("negative array length");
                    count *= len;
                    if (count > data_.Length * 8L + 8) throw Fault("array larger than the data");
                }
                if (shape >= 3) Skip(4 * rank);
                byte kind = U8();
                object info = AdditionalInfo(kind);
                if (kind == Primitive) {
                    for (long i = 0; i < count; ++i) PrimitiveValue((byte)info);
                } else {
                    Elements(count);
                }
                return 1;
            }
            case 8: PrimitiveValue(U8()); return 1;
            case 9: I32(); return 1;
            case 10: return 1;
            case 13: return U8();
            case 14: {
                int n = I32();
                if (n < 0) throw Fault("negative null count");
                return n;
            }
            case 15: {
                I32();
                int len = I32();
                if (len < 0) throw Fault("negative array length");
                byte pt = U8();
                for (int i = 0; i < len; ++i) PrimitiveValue(pt);
                return 1;
            }
            case 16:
            case 17: {
                I32();
                int len = I32();
                if (len < 0) throw Fault("negative array length");
                Elements(len);
                return 1;
            }
            default:
                pos_ = at;
                throw Fault("unexpected record type " + rt);
        }
    }

    void Elements(long count) {
        long done = 0;
        while (done < count) {
            int n = Record();
            done += n;
            if (done > count) throw Fault("null run past the end of the array");
        }
    }

    void Values(ClassMeta m) {
        for (int i = 0; i < m.Kinds.Length; ++i) {
            if (m.Kinds[i] == Primitive) {
                PrimitiveValue((byte)m.Infos[i]);
            } else if (Record() != 1) {
                throw Fault("null run as a member value");
            }
        }
    }

    object AdditionalInfo(byte kind) {
        switch (kind) {
            case Primitive:
            case PrimitiveArray: return U8();
            case SystemClass: return Lps();
            case ClassKind: {
                var r = new ClassRef { Name = Lps() };
                r.Library = I32();
                return r;
            }
            case StringKind:
            case ObjectKind:
            case ObjectArray:
            case StringArray: return null;
            default: throw Fault("bad member type kind " + kind);
        }
    }

    void PrimitiveValue(byte pt) {
        switch (pt) {
            case 1: case 2: case 10: Skip(1); break;
            case 7: case 14: Skip(2); break;
            case 8: case 11: case 15: Skip(4); break;
            case 6: case 9: case 12: case 13: case 16: Skip(8); break;
            case 3: {
                byte lead = U8();
                int extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
                Skip(extra);
                break;
            }
            case 5: case 18: Lps(); break;
            default: throw Fault("bad primitive type " + pt);
        }
    }
}

}  // namespace Fabrykant.Interop
