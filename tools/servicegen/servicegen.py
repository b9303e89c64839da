#!/usr/bin/env python3
"""Service interface generator.

Reads the declaration of one service interface (a TOML file) and writes, for
the build, the C++ interface (<name>.h) and its run-time description and
dispatch (<name>.cpp): the presented interface that routes every call to a
concentrator, the replay of a captured call on an implementation, and the
operation and parameter descriptions from which service descriptions are built.

    servicegen.py DECLARATION.toml OUT_DIR INCLUDE_PREFIX

A declaration:

    nom = "IServiceExemple"
    guid = "{01234567-89AB-CDEF-0123-456789ABCDEF}"
    includes = ["core/exemple/TypeExemple.h"]      # optional: headers of custom types

    [types.TPoint]                                  # optional: custom types
    cpp = "TPoint"
    typeinfo = "TypeInfoPoint"                      # its type descriptor
    [types.IAutre]
    interface = true                                # an interface type: its GUID is IAutre::IID

    [[operations]]
    nom = "Supprimer"
    parametres = [{ nom = "ANumero", type = "Cardinal" },
                  { nom = "AVoisin", type = "TPoint", mode = "const" }]   # mode: const, var, out
    [[operations]]
    nom = "Libelle"
    resultat = "string"

Types: Boolean, Byte, ShortInt, Word, SmallInt, Integer, Cardinal, Int64, Single,
Double, TDateTime, Currency, Char, string, TGUID, TBytes, "array of <type>" (a
std::vector; numbers, strings and GUIDs) and the declared ones.
"""
import os
import re
import sys
import tomllib

BUILTIN = {
    # name: (C++ type, type descriptor, passed by value)
    "Boolean": ("bool", "TypeInfoBoolean", True),
    "Byte": ("uint8_t", "TypeInfoByte", True),
    "ShortInt": ("int8_t", "TypeInfoShortInt", True),
    "Word": ("uint16_t", "TypeInfoWord", True),
    "SmallInt": ("int16_t", "TypeInfoSmallInt", True),
    "Integer": ("int32_t", "TypeInfoInteger", True),
    "Cardinal": ("uint32_t", "TypeInfoCardinal", True),
    "Int64": ("int64_t", "TypeInfoInt64", True),
    "Single": ("float", "TypeInfoSingle", True),
    "Double": ("double", "TypeInfoDouble", True),
    "TDateTime": ("double", "TypeInfoTDateTime", True),
    "Currency": ("int64_t", "TypeInfoCurrency", True),
    "Char": ("char16_t", "TypeInfoChar", True),
    "string": ("QString", "TypeInfoString", False),
    "TGUID": ("TGUID", "TypeInfoTGUID", False),
    "TBytes": ("TBytes", "TypeInfoTBytes", False),
}
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
GUID = re.compile(r"^\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\}$")
MODES = {"": 0, "const": "pfConst", "var": "pfVar", "out": "pfOut"}


class DeclarationError(Exception):
    pass


class Type:
    def __init__(self, nom, cpp, typeinfo, par_valeur, interface=False, tableau=None):
        self.nom, self.cpp, self.typeinfo = nom, cpp, typeinfo
        self.par_valeur, self.interface, self.tableau = par_valeur, interface, tableau


def resoudre(nom, types, tableaux):
    if nom in BUILTIN:
        cpp, ti, val = BUILTIN[nom]
        return Type(nom, cpp, ti, val)
    if nom.startswith("array of "):
        element = resoudre(nom[len("array of "):].strip(), types, tableaux)
        if element.interface or element.tableau:
            raise DeclarationError(f"unsupported element type in '{nom}'")
        ident = "TypeInfo_" + re.sub(r"\W", "_", nom)
        tableaux[ident] = (nom, element)
        return Type(nom, f"std::vector<{element.cpp}>", ident, False, tableau=element)
    if nom in types:
        t = types[nom]
        if t.get("interface"):
            return Type(nom, nom, "TypeInfoInterfaceGenerique", True, interface=True)
        if "cpp" not in t or "typeinfo" not in t:
            raise DeclarationError(f"type '{nom}' needs 'cpp' and 'typeinfo'")
        return Type(nom, t["cpp"], t["typeinfo"], bool(t.get("par_valeur", False)))
    raise DeclarationError(f"unknown type '{nom}'")


def parametre_cpp(t, mode):
    if mode in ("var", "out"):
        return f"IPtr<{t.cpp}>&" if t.interface else f"{t.cpp}&"
    if t.interface:
        return f"{t.cpp}*"
    return t.cpp if t.par_valeur else f"const {t.cpp}&"


def argument_trame(t, mode, k):
    if mode in ("var", "out"):
        return f"t.Argument<IPtr<{t.cpp}>>({k})" if t.interface else f"t.Argument<{t.cpp}>({k})"
    if t.interface:
        return f"t.Argument<{t.cpp}*>({k})"
    return f"t.Argument<{t.cpp}>({k})"


def resultat_cpp(t):
    if t is None:
        return "void"
    return f"IPtr<{t.cpp}>" if t.interface else t.cpp


def lire(chemin):
    with open(chemin, "rb") as f:
        d = tomllib.load(f)
    nom = d.get("nom", "")
    if not IDENT.match(nom):
        raise DeclarationError("'nom' must be an identifier")
    if not GUID.match(d.get("guid", "")):
        raise DeclarationError("'guid' must read {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}")
    types = d.get("types", {})
    tableaux = {}
    operations = []
    vus = set()
    for o in d.get("operations", []):
        onom = o.get("nom", "")
        if not IDENT.match(onom):
            raise DeclarationError(f"operation name '{onom}' must be an identifier")
        if onom.lower() in vus:
            raise DeclarationError(f"operation '{onom}' declared twice")
        vus.add(onom.lower())
        params = []
        pnoms = set()
        for p in o.get("parametres", []):
            pnom, mode = p.get("nom", ""), p.get("mode", "")
            if not IDENT.match(pnom) or pnom in pnoms:
                raise DeclarationError(f"bad or repeated parameter name '{pnom}' in {onom}")
            if mode not in MODES:
                raise DeclarationError(f"unknown mode '{mode}' of {onom}.{pnom}")
            pnoms.add(pnom)
            params.append((pnom, resoudre(p.get("type", ""), types, tableaux), mode))
        resultat = resoudre(o["resultat"], types, tableaux) if "resultat" in o else None
        operations.append((onom, params, resultat))
    return nom, d["guid"].upper(), d.get("includes", []), operations, tableaux


def ecrire_si_change(chemin, texte):
    try:
        with open(chemin, encoding="utf-8") as f:
            if f.read() == texte:
                return
    except FileNotFoundError:
        pass
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(texte)


def generer(chemin, sortie, prefixe):
    nom, guid, includes, operations, tableaux = lire(chemin)
    source = os.path.basename(chemin)
    h = [f"#pragma once",
         f"// Generated by tools/servicegen from {source}; edit the declaration instead.",
         "",
         '#include "core/invocation/TypeInfoInterface.h"',
         '#include "platform/rtl/Interface.h"',
         "",
         "#include <QtCore/QString>",
         "#include <cstdint>",
         "#include <vector>"]
    h += [f'#include "{i}"' for i in includes]
    h += ["", "namespace vsm {", "",
          f"struct {nom} : IInterface {{",
          f'    static constexpr TGUID IID = "{guid}"_guid;',
          "    // The interface's run-time description (operations, parameters, dispatch).",
          "    static const TInfoTypeInterface* InfoType();", ""]
    for onom, params, resultat in operations:
        args = ", ".join(f"{parametre_cpp(t, m)} {p}" for p, t, m in params)
        h.append(f"    virtual {resultat_cpp(resultat)} {onom}({args}) = 0;")
    h += ["};", "", "} // namespace vsm", ""]

    c = [f"// Generated by tools/servicegen from {source}; edit the declaration instead.",
         "",
         f'#include "{prefixe}/{nom}.h"' if prefixe else f'#include "{nom}.h"',
         "",
         '#include "core/objects/ConcentrateurDInterface.h"',
         "",
         "namespace vsm {", "", "namespace {", ""]
    if any(t.interface for _, ps, r in operations for t in [r] + [t for _, t, _ in ps] if t is not None):
        c += ["// Interface-typed values: the GUID travels beside the descriptor.",
              'constinit const TTypeInfo TypeInfoInterfaceGenerique{.Kind = tkInterface, .Nom = "IInterface", '
              ".Taille = int32_t(sizeof(void*))};", ""]
    for ident, (tnom, element) in tableaux.items():
        c.append(f'constinit const TTypeInfo {ident}{{.Kind = tkDynArray, .Nom = "{tnom}", '
                 f".Taille = int32_t(sizeof(std::vector<{element.cpp}>)), .TypeElement = &{element.typeinfo}, "
                 f".TailleElement = int32_t(sizeof({element.cpp})), "
                 f".TableauDynamique = &OperationsVector<{element.cpp}>}};")
    if tableaux:
        c.append("")
    # Presented interface.
    c += [f"class TPresentee{nom} final : public TInterfacePresentee<{nom}> {{",
          "public:",
          "    using TInterfacePresentee::TInterfacePresentee;"]
    for n, (onom, params, resultat) in enumerate(operations, start=3):
        args = ", ".join(f"{parametre_cpp(t, m)} {p}" for p, t, m in params)
        noms = "".join(f", {p}" for p, _, _ in params)
        r = resultat_cpp(resultat)
        ret = "" if r == "void" else "return "
        c.append(f"    {r} {onom}({args}) override {{ {ret}Appeler<{r}>({n}{noms}); }}")
    c += ["};", ""]
    # Replay.
    c += [f"void Rejouer{nom}([[maybe_unused]] IInterface* AImplementation, int ANumero, "
          "[[maybe_unused]] const TTrameAppel& t) {",
          f"    auto* i = static_cast<{nom}*>(AImplementation);",
          "    switch (ANumero) {"]
    for n, (onom, params, resultat) in enumerate(operations, start=3):
        args = ", ".join(argument_trame(t, m, k) for k, (p, t, m) in enumerate(params))
        appel = f"i->{onom}({args})"
        c.append(f"    case {n}:")
        if resultat is None:
            c.append(f"        {appel};")
        else:
            c.append(f"        t.PoserResultat<{resultat_cpp(resultat)}>({appel});")
        c.append("        break;")
    c += ["    default:", "        break;", "    }", "}", ""]
    c += [f"const TDispatchInterface Dispatch{nom}{{",
          f"    {nom}::IID, {len(operations) + 3},",
          f"    [](TConcentrateurDInterface* c) -> IInterface* {{ return new TPresentee{nom}(c); }},",
          f"    [](IInterface* p) {{ delete static_cast<TPresentee{nom}*>(p); }}, &Rejouer{nom}}};", ""]
    # Descriptions.
    for onom, params, resultat in operations:
        if not params:
            continue
        c.append(f"const TInfoTypeParametre Parametres{nom}_{onom}[] = {{")
        for p, t, m in params:
            drapeaux = MODES[m]
            guid_p = f"&{t.cpp}::IID" if t.interface else "nullptr"
            c.append(f'    {{"{p}", &{t.typeinfo}, {drapeaux}, {guid_p}}},')
        c += ["};"]
    refs = "{}"
    if operations:
        refs = f"Operations{nom}"
        c.append(f"const TInfoTypeOperation Operations{nom}[] = {{")
        for onom, params, resultat in operations:
            ps = f"Parametres{nom}_{onom}" if params else "{}"
            r = f"&{resultat.typeinfo}" if resultat else "nullptr"
            g = f"&{resultat.cpp}::IID" if resultat is not None and resultat.interface else "nullptr"
            c.append(f'    {{"{onom}", {ps}, {r}, {g}, TypeConventionAppel::ccStdCall}},')
        c.append("};")
    c += ["",
          f'const TInfoTypeInterface InfoType{nom}{{"{nom}", {nom}::IID, nullptr, {refs}, &Dispatch{nom}}};',
          "", "} // namespace", "",
          f"const TInfoTypeInterface* {nom}::InfoType() {{ return &InfoType{nom}; }}", "",
          "} // namespace vsm", ""]
    os.makedirs(sortie, exist_ok=True)
    ecrire_si_change(os.path.join(sortie, f"{nom}.h"), "\n".join(h))
    ecrire_si_change(os.path.join(sortie, f"{nom}.cpp"), "\n".join(c))


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        generer(argv[0], argv[1], argv[2])
    except (DeclarationError, tomllib.TOMLDecodeError, KeyError) as e:
        print(f"{argv[0]}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
