#!/usr/bin/env python3
"""Table generator.

Reads the declarations of a set of tables (TOML files) and writes, for the
build, per declaration file <F>.h and <F>.cpp: the enumerations, the records
with their type descriptors, and for each table its generated class
TXi<X>_Base (referenced tables, indexes, references, field readers, protected
built-in articles); and a registry <R>.h/.cpp listing the tables in creation
order (referenced tables first) with a factory for each.

    tablegen.py OUT_DIR DECL_PREFIX UNIT_PREFIX REGISTRY DECLARATION.toml...

DECL_PREFIX is the include folder of the generated headers, UNIT_PREFIX the
folder of the hand-written table units (<unite>.h, holding TXi<X>).

A declaration file:

    includes = ["core/calendar/Domaine.h"]          # optional extra headers

    [types.TypeDomaine]                              # optional outside types, shared by every
                                                     #   file (one definition; its header is
                                                     #   included wherever it is used)
    cpp = "TypeDomaine"
    typeinfo = "TypeInfoTypeDomaine"
    entete = "core/calendar/Domaine.h"

    [[enumerations]]
    nom = "TypeOrigineCreationCivilite"
    valeurs = ["OCC_Utilisateur", "OCC_Pre_Monsieur"]
    portee = true                    # optional: a scoped enumeration (enum class), for
                                     #   values without a prefix of their own

    [[enregistrements]]                              # records held inside others
    nom = "TypeTelephonePortable"
    champs = [["Indicatif", "string"], ["Numero", "string"]]
    packe = true                     # optional: fields one after the other, no gaps
    taille = 12                      # optional: the size the record must have (checked)
    declarations = ["TypeX Convert() const;"]   # optional members, defined by hand

    [[tables]]
    nom = "Civilite"                 # TypeCivilite, TXiCivilite_Base, TXiCivilite
    unite = "TableAmb_Civilite"
    manuel = true                    # TXiCivilite is written by hand in <UNIT_PREFIX>/<unite>.h
    classe = "TXiCiviliteAmb"        # optional: the registry creates this class, derived from
    classe_unite = "TableAmb_X"      #   TXiCivilite and written by hand in <UNIT_PREFIX>/<classe_unite>.h
    enregistrement = "TypeCivilite"  # the record (default Type<nom>); without champs, a table
                                     #   declared earlier over that record is shared
    parametres = ["TParametresGrille"] # optional settings blocks, first constructor arguments
    parametres_entete = ["..."]      # their headers (else they are declared ahead as classes)
    tables = ["Eleve"]               # optional tables kept beside the referenced ones
    ident = "unique"                 # ident index: unique (default), nonunique, aucun
    proteges = "tous"                # optional kept built-in numbers: tous, modification, suppression
    proteges_vider = true            # Vider also empties them (default true)
    registre = false                 # generated but left out of the registry (a table of another base)
    champs = [["Ident", "Cardinal"], ["Nom", "string"]]
    index = [{ champs = ["Nom"], unique = true },
             { nom = "IndexOrigine", champs = ["OrigineCreation"], declaration = "DeclIndexOrigine" },
             { nom = "IndexOrdre", comparaison = "ComparerOrdre", unique = false }]
    references = [{ champ = "NumeroDepartement", table = "Departement", null = true },
                  { champ = "IdentEleve", table = "Eleve", ident = true },
                  { champ = "NumeroIndividu", genre = "Genre", enumeration = "TypeGenreIndividu" }]
    lecteurs = [["GetNom", "Nom"]]   # readers of a field (the default value when absent)
    declarations = ["QString GetLibelleEtDepartement(uint32_t ANumero) const;"]
    declarations_enregistrement = ["bool EstValide() const;"]  # optional members of the record

Field types: Boolean, Byte, ShortInt, Word, SmallInt, Integer, Cardinal, Int64,
Single, Double, TDateTime, Currency, Char, string, TGUID, TBytes (or
TByteDynArray), ChaineCourte<N>, the declared enumerations and records,
"set of <enumeration>", "array[<enumeration>] of <type>",
"array[<low>..<high>] of <type>" and the outside types.
"""
import os
import re
import sys
import tomllib

BUILTIN = {
    "Boolean": ("bool", "TypeInfoBoolean", "false"),
    "Byte": ("uint8_t", "TypeInfoByte", "0"),
    "ShortInt": ("int8_t", "TypeInfoShortInt", "0"),
    "Word": ("uint16_t", "TypeInfoWord", "0"),
    "SmallInt": ("int16_t", "TypeInfoSmallInt", "0"),
    "Integer": ("int32_t", "TypeInfoInteger", "0"),
    "Cardinal": ("uint32_t", "TypeInfoCardinal", "0"),
    "Int64": ("int64_t", "TypeInfoInt64", "0"),
    "Single": ("float", "TypeInfoSingle", "0"),
    "Double": ("double", "TypeInfoDouble", "0"),
    "TDateTime": ("TDateTime", "TypeInfoTDateTime", "0"),
    "Currency": ("int64_t", "TypeInfoCurrency", "0"),
    "Char": ("char16_t", "TypeInfoChar", "0"),
    "string": ("QString", "TypeInfoString", None),
    "TGUID": ("TGUID", "TypeInfoTGUID", "{}"),
    "TBytes": ("TBytes", "TypeInfoTBytes", None),
    "TByteDynArray": ("TBytes", "TypeInfoTBytes", None),
}
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
CHAINE_COURTE = re.compile(r"^ChaineCourte<(\d+)>$")
ENSEMBLE = re.compile(r"^set of (\w+)$")
TABLEAU = re.compile(r"^array\[\s*([^\]]+?)\s*\] of (.+)$")
INTERVALLE = re.compile(r"^(-?\d+)\s*\.\.\s*(-?\d+)$")
MODES_IDENT = {"unique": "modeUnique", "nonunique": "modeNonUnique", "aucun": "modeNonIndexe"}
PROTEGES = {"tous": (True, True), "modification": (True, False), "suppression": (False, True)}
PREFIXES_UNITE = ("TableAmb_", "TableCP_", "TableUTI_")


class DeclarationError(Exception):
    pass


def identifiant(nom, quoi):
    if not isinstance(nom, str) or not IDENT.match(nom):
        raise DeclarationError(f"{quoi} '{nom}' must be an identifier")
    return nom


class Type:
    """A resolved field type: its C++ spelling, its descriptor and its default."""

    def __init__(self, cpp, typeinfo, defaut, fichier=None, dims=None):
        self.cpp, self.typeinfo, self.defaut = cpp, typeinfo, defaut
        self.entete = None      # header of an outside type
        self.fichier = fichier  # declaration file that defines it, when generated
        self.dims = dims        # C array suffix for arrays


class Catalogue:
    def __init__(self):
        self.enumerations = {}   # name -> (file, values)
        self.portees = set()     # the scoped enumerations
        self.enregistrements = {}  # name -> (file, fields, table or None)
        self.externes = {}       # name -> dict
        self.tables = {}         # name -> dict (with 'fichier')
        self.ordre_tables = []
        self.fichiers = []       # (stem, declaration)
        self.tableaux = {}       # descriptor name -> (file, text, index info, element Type, count)
        self.ensembles = {}      # descriptor name -> (file, text, enumeration, size)

    def ajouter(self, chemin):
        with open(chemin, "rb") as f:
            d = tomllib.load(f)
        stem = os.path.splitext(os.path.basename(chemin))[0]
        identifiant(stem, "declaration file")
        self.fichiers.append((stem, d))
        for nom, t in d.get("types", {}).items():
            for k in ("cpp", "typeinfo"):
                if k not in t:
                    raise DeclarationError(f"type '{nom}' needs '{k}'")
            if nom in self.externes and self.externes[nom] != t:
                raise DeclarationError(f"type '{nom}' declared twice in different ways")
            self.externes[nom] = t
        for e in d.get("enumerations", []):
            nom = identifiant(e.get("nom"), "enumeration")
            valeurs = e.get("valeurs", [])
            if not valeurs:
                raise DeclarationError(f"enumeration '{nom}' has no value")
            for v in valeurs:
                identifiant(v, f"value of {nom}")
            self.unique(nom)
            self.enumerations[nom] = (stem, valeurs)
            if e.get("portee", False):
                self.portees.add(nom)
        for r in d.get("enregistrements", []):
            nom = identifiant(r.get("nom"), "record")
            self.unique(nom)
            self.enregistrements[nom] = (stem, r.get("champs", []), None)
        for t in d.get("tables", []):
            nom = identifiant(t.get("nom"), "table")
            if nom in self.tables:
                raise DeclarationError(f"table '{nom}' declared twice")
            t = dict(t)
            t["fichier"] = stem
            t.setdefault("enregistrement", "Type" + nom)
            t.setdefault("unite", "TableAmb_" + nom)
            identifiant(t["enregistrement"], "record")
            identifiant(t["unite"], "unit")
            if "classe" in t:
                identifiant(t["classe"], "class")
                identifiant(t.get("classe_unite", ""), "unit of the class")
            rec = self.enregistrements.get(t["enregistrement"])
            if "champs" not in t and rec is not None:
                if rec[2] is None:
                    raise DeclarationError(f"table '{nom}': '{t['enregistrement']}' is not the record of a table")
                t["partage"] = True  # a second table over the record of another one
            else:
                self.unique(t["enregistrement"])
                self.enregistrements[t["enregistrement"]] = (stem, t.get("champs", []), nom)
            self.tables[nom] = t
            self.ordre_tables.append(nom)

    def unique(self, nom):
        if nom in self.enumerations or nom in self.enregistrements or nom in BUILTIN:
            raise DeclarationError(f"type '{nom}' declared twice")

    def resoudre(self, texte, fichier):
        texte = texte.strip()
        if texte in BUILTIN:
            cpp, ti, defaut = BUILTIN[texte]
            return Type(cpp, ti, defaut)
        m = CHAINE_COURTE.match(texte)
        if m:
            n = m.group(1)
            return Type(f"TypeChaineCourte<{n}>", f"TypeInfoChaineCourte<{n}>", None)
        m = ENSEMBLE.match(texte)
        if m:
            enum = m.group(1)
            if enum not in self.enumerations:
                raise DeclarationError(f"'{texte}': '{enum}' is not a declared enumeration")
            n = len(self.enumerations[enum][1])
            taille = (n + 7) // 8
            if taille > 4:
                raise DeclarationError(f"'{texte}': sets of more than 32 members are not supported")
            taille = {1: 1, 2: 2, 3: 4, 4: 4}[taille]
            cpp = {1: "uint8_t", 2: "uint16_t", 4: "uint32_t"}[taille]
            ident = "TypeInfo_Ensemble" + enum
            self.ensembles.setdefault(ident, (fichier, texte, enum, taille))
            # Its descriptor names the enumeration's: the file that declares it is needed.
            return Type(cpp, ident, "0", self.enumerations[enum][0])
        m = TABLEAU.match(texte)
        if m:
            indice, element = m.group(1), self.resoudre(m.group(2), fichier)
            if element.dims:
                raise DeclarationError(f"'{texte}': arrays of arrays are not supported")
            iv = INTERVALLE.match(indice)
            if iv:
                bas, haut = int(iv.group(1)), int(iv.group(2))
                if haut < bas:
                    raise DeclarationError(f"'{texte}': empty range")
                info = ("&TypeInfoInteger", bas, haut)
            elif indice in self.enumerations:
                info = (f"&TypeInfo{indice}", 0, len(self.enumerations[indice][1]) - 1)
            else:
                raise DeclarationError(f"'{texte}': index '{indice}' is neither a range nor an enumeration")
            ident = "TypeInfo_Tableau_" + re.sub(r"\W+", "_", f"{indice} {m.group(2)}").strip("_")
            n = info[2] - info[1] + 1
            self.tableaux.setdefault(ident, (fichier, texte, info, element, n))
            # Its descriptor names the element's and the index's: the file declaring them is needed.
            besoin = element.fichier or (self.enumerations[indice][0] if indice in self.enumerations else None)
            return Type(element.cpp, ident, element.defaut, besoin, dims=f"[{n}]")
        if texte in self.enumerations:
            return Type(texte, f"TypeInfo{texte}", "{}", self.enumerations[texte][0])
        if texte in self.enregistrements:
            return Type(texte, f"TypeInfo{texte}", None, self.enregistrements[texte][0])
        if texte in self.externes:
            t = self.externes[texte]
            ty = Type(t["cpp"], t["typeinfo"], t.get("defaut"))
            ty.entete = t.get("entete")
            return ty
        raise DeclarationError(f"unknown type '{texte}'")


def liste(valeur):
    """A declaration value that may be one string or a list of them."""
    if valeur is None:
        return []
    return [valeur] if isinstance(valeur, str) else list(valeur)


def parametres_table(t):
    """The settings blocks a table's constructor takes, in alphabetical order."""
    return sorted(identifiant(p, "settings block") for p in liste(t.get("parametres")))


def champ_parametres(p):
    """The member keeping a settings block: its type name without the leading T."""
    return p[1:] if p.startswith("T") else p


def cle_unite(unite):
    for p in PREFIXES_UNITE:
        if unite.startswith(p):
            return unite[len(p):]
    return unite


def nom_index(ix):
    if "nom" in ix:
        return identifiant(ix["nom"], "index")
    if "champs" not in ix:
        raise DeclarationError("an index without fields needs a 'nom'")
    return "Index" + "".join(re.sub(r"\W", "", c) for c in ix["champs"])


def chaine(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def qstr(s):
    return f"QStringLiteral({chaine(s)})"


def qliste(champs):
    return "QStringList{" + ", ".join(qstr(c) for c in champs) + "}"


class Generateur:
    def __init__(self, cat, prefixe_decl, prefixe_unites):
        self.cat, self.prefixe_decl, self.prefixe_unites = cat, prefixe_decl, prefixe_unites
        self.emis = set()  # set and array descriptors already written in the current file

    def entete_genere(self, stem):
        return f"{self.prefixe_decl}/{stem}.h" if self.prefixe_decl else f"{stem}.h"

    def entete_table(self, nom):
        t = self.cat.tables[nom]
        if "classe" in t:
            return f"{self.prefixe_unites}/{t['classe_unite']}.h"
        if t.get("manuel"):
            return f"{self.prefixe_unites}/{t['unite']}.h"
        return self.entete_genere(t["fichier"])

    def tables_constructeur(self, t):
        noms = {r["table"] for r in t.get("references", []) if "table" in r}
        noms |= set(t.get("tables", []))
        noms.discard(t["nom"])
        for n in noms:
            if n not in self.cat.tables:
                raise DeclarationError(f"table '{t['nom']}' refers to unknown table '{n}'")
        return sorted(noms, key=lambda n: cle_unite(self.cat.tables[n]["unite"]).lower())

    def entetes_externes(self, stem, d):
        """Headers of the outside types this file's records use, wherever they were declared."""
        entetes = []
        for _, champs, _ in [self.cat.enregistrements[r["nom"]] for r in d.get("enregistrements", [])] + \
                [self.cat.enregistrements[t.get("enregistrement", "Type" + t["nom"])] for t in d.get("tables", [])]:
            for entree in champs:
                if isinstance(entree, list) and len(entree) == 2:
                    texte = entree[1]
                    m = TABLEAU.match(texte.strip())
                    ty = self.cat.resoudre(m.group(2) if m else texte, stem)
                    if ty.entete:
                        entetes.append(ty.entete)
        return entetes

    def dependances_fichier(self, stem, d):
        """Generated headers this file's header needs (types it uses from other files)."""
        deps = set()
        for _, champs, _ in [self.cat.enregistrements[r["nom"]] for r in d.get("enregistrements", [])] + \
                [self.cat.enregistrements[t.get("enregistrement", "Type" + t["nom"])] for t in d.get("tables", [])]:
            for _, texte in champs:
                ty = self.cat.resoudre(texte, stem)
                if ty.fichier and ty.fichier != stem:
                    deps.add(ty.fichier)
        for t in d.get("tables", []):
            if t.get("partage") or "champs" not in t:
                f = self.cat.enregistrements[self.cat.tables[t["nom"]]["enregistrement"]][0]
                if f != stem:
                    deps.add(f)
            for r in t.get("references", []):
                if "enumeration" in r:
                    f = self.cat.enumerations.get(r["enumeration"], (None,))[0]
                    if f is None:
                        raise DeclarationError(f"unknown enumeration '{r['enumeration']}'")
                    if f != stem:
                        deps.add(f)
        return sorted(deps)

    # --- records, enumerations, descriptors

    def enumeration(self, nom, valeurs):
        taille = "uint8_t" if len(valeurs) <= 256 else "uint16_t"
        ot = "otUByte" if len(valeurs) <= 256 else "otUWord"
        genre = "enum class" if nom in self.cat.portees else "enum"
        o = [f"{genre} {nom} : {taille} {{ " + ", ".join(valeurs) + " };",
             f"namespace detail {{",
             f"inline constexpr const char* Noms{nom}[] = {{" + ", ".join(chaine(v) for v in valeurs) + "};",
             "} // namespace detail",
             f"inline constexpr TTypeInfo TypeInfo{nom}{{.Kind = tkEnumeration, .Nom = {chaine(nom)}, "
             f".Taille = int32_t(sizeof({nom})), .OrdType = TOrdType::{ot}, .MinValue = 0, "
             f".MaxValue = {len(valeurs) - 1}, .NomsValeurs = detail::Noms{nom}}};", ""]
        return o

    def descripteurs_annexes(self, stem, idents):
        """The set and array descriptors among idents not yet written in this file
        (with the set descriptors of array elements, written before their arrays).
        Files using the same set or array each write its descriptor, under a
        guard, so that none depends on another file having written it first."""
        o = []
        idents = set(idents) | {element.typeinfo for ident, (_, _, _, element, _) in self.cat.tableaux.items()
                                if ident in idents}
        def garde(ident, lignes):
            self.emis.add(ident)
            return [f"#ifndef VSM_DESCRIPTEUR_{ident}", f"#define VSM_DESCRIPTEUR_{ident}"] + lignes + ["#endif"]
        for ident, (_, texte, enum, taille) in self.cat.ensembles.items():
            if ident in idents and ident not in self.emis:
                o += garde(ident, [
                    f"inline constexpr TTypeInfo {ident}{{.Kind = tkSet, .Nom = {chaine(texte)}, "
                    f".Taille = {taille}, .OrdType = TOrdType::otUByte, .MinValue = 0, "
                    f".MaxValue = {len(self.cat.enumerations[enum][1]) - 1}, .TypeElement = &TypeInfo{enum}}};"])
        for ident, (_, texte, (indice, bas, haut), element, n) in self.cat.tableaux.items():
            if ident in idents and ident not in self.emis:
                o += garde(ident, [
                    f"namespace detail {{",
                    f"inline constexpr TDimensionType Dimensions{ident}[] = {{{{{indice}, {bas}, {haut}}}}};",
                    "} // namespace detail",
                    f"inline constexpr TTypeInfo {ident}{{.Kind = tkArray, .Nom = {chaine(texte)}, "
                    f".Taille = int32_t(sizeof({element.cpp}) * {n}), .Dimensions = detail::Dimensions{ident}, "
                    f".TypeElement = &{element.typeinfo}, .TailleElement = int32_t(sizeof({element.cpp}))}};"])
        return o + [""] if o else o

    def enregistrement(self, nom, champs, stem, options=None):
        options = options or {}
        types = [self.cat.resoudre(e[1], stem) for e in champs if isinstance(e, list) and len(e) == 2]
        o = self.descripteurs_annexes(stem, {t.typeinfo for t in types})
        packe = bool(options.get("packe", False))
        if packe and any(t.cpp in ("QString", "TBytes") for t in types):
            raise DeclarationError(f"record {nom}: a packed record holds only plain fields")
        o.append(f"struct {'[[gnu::packed]] ' if packe else ''}{nom} {{")
        descr = []
        vus = set()
        for entree in champs:
            if not isinstance(entree, list) or len(entree) != 2:
                raise DeclarationError(f"field of {nom} must read [name, type]")
            cnom, texte = entree
            identifiant(cnom, f"field of {nom}")
            if cnom.lower() in vus:
                raise DeclarationError(f"field '{cnom}' of {nom} declared twice")
            vus.add(cnom.lower())
            ty = self.cat.resoudre(texte, stem)
            if ty.dims:
                # Elements of class type build themselves (and an empty
                # initialiser for an array of records trips g++ 12).
                o.append(f"    {ty.cpp} {cnom}{ty.dims}{'' if ty.defaut is None else ' = {}'};")
            elif ty.defaut is None:
                o.append(f"    {ty.cpp} {cnom};")
            else:
                o.append(f"    {ty.cpp} {cnom} = {ty.defaut};")
            descr.append(f"{{{chaine(cnom)}, int32_t(offsetof({nom}, {cnom})), &{ty.typeinfo}}}")
        for decl in options.get("declarations", []):
            o.append(f"    {decl}")
        o.append("};")
        if "taille" in options:
            taille = options["taille"]
            if not isinstance(taille, int) or isinstance(taille, bool) or taille <= 0:
                raise DeclarationError(f"record {nom}: 'taille' must be a positive integer")
            o.append(f"static_assert(sizeof({nom}) == {taille}, \"{nom} must take {taille} bytes\");")
        o += ["namespace detail {", f"inline constexpr TChampType Champs{nom}[] = {{"]
        o += [f"    {d}," for d in descr]
        o += ["};", "} // namespace detail",
              f"inline constexpr TTypeInfo TypeInfo{nom}{{.Kind = tkRecord, .Nom = {chaine(nom)}, "
              f".Taille = int32_t(sizeof({nom})), .Champs = detail::Champs{nom}}};",
              f"[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const {nom}*) {{ return &TypeInfo{nom}; }}", ""]
        return o, {c[0]: self.cat.resoudre(c[1], stem) for c in champs}

    # --- tables

    def classe_base(self, t, champs):
        nom, rec = t["nom"], t["enregistrement"]
        base, classe = f"TXi{nom}_Base", f"TXi{nom}"
        tables = self.tables_constructeur(t)
        params = parametres_table(t)
        mode_ident = MODES_IDENT.get(t.get("ident", "unique"))
        if mode_ident is None:
            raise DeclarationError(f"table '{nom}': 'ident' must be unique, nonunique or aucun")
        proteges = t.get("proteges")
        if proteges is not None and proteges not in PROTEGES:
            raise DeclarationError(f"table '{nom}': 'proteges' must be tous, modification or suppression")
        index = t.get("index", [])
        virtuelles = []
        for ix in index:
            if "declaration" in ix:
                virtuelles.append(f"virtual TypeModeIndexation {identifiant(ix['declaration'], 'method')}"
                                  f"(const {rec}& AArticle) = 0;")
            if "comparaison" in ix:
                virtuelles.append(f"virtual int32_t {identifiant(ix['comparaison'], 'method')}"
                                  f"(const {rec}& A, const {rec}& B, int32_t ANiveau) = 0;")
        if virtuelles and not t.get("manuel"):
            raise DeclarationError(f"table '{nom}' has index methods: it needs a hand-written class (manuel)")
        args = [f"{p}* A{champ_parametres(p)}" for p in params] + [f"TXi{n}* AXi{n}" for n in tables]

        h = [f"// Table {nom} ({t['unite']}).",
             f"class {base} : public TXiClientServeur<{rec}> {{",
             "public:",
             f"    {'explicit ' if len(args) == 1 else ''}{base}({', '.join(args)});",
             "    void DeclarerReferences() override;"]
        if params:
            h += [f"    {p}* {champ_parametres(p)}() const {{ return F{champ_parametres(p)}; }}" for p in params]
        for n in tables:
            h.append(f"    TXi{n}* Xi{n}() const {{ return FXi{n}; }}")
        for ix in index:
            ni = nom_index(ix)
            h.append(f"    TIndexComparaison<{rec}>* {ni}() const {{ return F{ni}; }}")
        for lnom, champ in t.get("lecteurs", []):
            identifiant(lnom, "reader")
            if champ not in champs:
                raise DeclarationError(f"reader {lnom}: '{champ}' is not a field of {rec}")
            ty = champs[champ]
            if ty.dims:
                raise DeclarationError(f"reader {lnom}: array fields have no reader")
            h.append(f"    {ty.cpp} {lnom}(uint32_t ANumero) const;")
        if proteges:
            h += ["    // The built-in articles kept from change.",
                  "    void ProtegerArticle(uint32_t ANumero) { FArticlesProteges.Add(ANumero); }",
                  "    bool EstProtege(uint32_t ANumero) const { return FArticlesProteges.Contains(ANumero); }"]
            modif, suppr = PROTEGES[proteges]
            if modif:
                h.append("    bool EstModifiable(uint32_t ANumero) override;")
            if suppr:
                h.append("    bool EstSupprimable(uint32_t ANumero) override;")
            if t.get("proteges_vider", True):
                h.append("    void Vider() override;")
        for decl in t.get("declarations", []):
            h.append(f"    {decl}")
        h += ["", "protected:"]
        h += [f"    {v}" for v in virtuelles]
        if params:
            h += [f"    {p}* F{champ_parametres(p)};" for p in params]
        for n in tables:
            h.append(f"    TXi{n}* FXi{n};")
        for ix in index:
            h.append(f"    TIndexComparaison<{rec}>* F{nom_index(ix)} = nullptr;")
        if proteges:
            h.append("    TypeEnsembleCardinal FArticlesProteges;")
        trampolines = []
        for ix in index:
            if "declaration" in ix:
                m = ix["declaration"]
                trampolines.append(f"    TypeModeIndexation {m}_(const void* A) {{ return {m}(*static_cast<const {rec}*>(A)); }}")
            if "comparaison" in ix:
                m = ix["comparaison"]
                trampolines.append(f"    int32_t {m}_(const void* A, const void* B, int32_t N) {{ "
                                   f"return {m}(*static_cast<const {rec}*>(A), *static_cast<const {rec}*>(B), N); }}")
        if trampolines:
            h += ["", "private:"] + trampolines
        h += ["};", ""]
        if not t.get("manuel"):
            h += [f"class {classe} : public {base} {{",
                  "public:",
                  f"    using {base}::{base};",
                  "};", ""]

        # Constructor and overrides.
        init = [f"TXiClientServeur<{rec}>(int32_t({mode_ident}))"]
        if params:
            init += [f"F{champ_parametres(p)}(A{champ_parametres(p)})" for p in params]
        init += [f"FXi{n}(AXi{n})" for n in tables]
        c = [f"{base}::{base}({', '.join(args)})", "    : " + ", ".join(init) + " {"]
        for ix in index:
            ni = nom_index(ix)
            if "comparaison" in ix:
                c.append(f"    F{ni} = CreerIndexParComparaison({str(bool(ix.get('unique'))).lower()}, "
                         f"TComparaisonIndex(this, &{base}::{ix['comparaison']}_));")
                continue
            champs_ix = ix.get("champs")
            if not champs_ix:
                raise DeclarationError(f"index {ni} of {nom} has no fields")
            for cn in champs_ix:
                racine = re.split(r"[.\[]", cn.lstrip("!"))[0]
                if racine not in champs:
                    raise DeclarationError(f"index {ni}: '{cn}' is not a field of {rec}")
            if "declaration" in ix:
                c.append(f"    F{ni} = CreerIndexDeclare({qliste(champs_ix)}, "
                         f"TMethodeModeIndexation(this, &{base}::{ix['declaration']}_));")
            else:
                c.append(f"    F{ni} = CreerIndex({str(bool(ix.get('unique'))).lower()}, {qliste(champs_ix)});")
        c += ["}", "", f"void {base}::DeclarerReferences() {{",
              f"    TXiClientServeur<{rec}>::DeclarerReferences();"]
        for r in t.get("references", []):
            champ = r.get("champ", "")
            racine = re.split(r"[.\[]", champ)[0]
            if racine not in champs:
                raise DeclarationError(f"reference of {nom}: '{champ}' is not a field of {rec}")
            nul = str(bool(r.get("null", False))).lower()
            ident = bool(r.get("ident", False))
            if "genre" in r:
                enum = r.get("enumeration")
                if enum not in self.cat.enumerations:
                    raise DeclarationError(f"reference {champ} of {nom}: unknown enumeration '{enum}'")
                c.append(f"    DeclarerReferenceParGenre(&TypeInfo{enum}, {str(ident).lower()}, {nul}, "
                         f"{qstr(r['genre'])}, {qstr(champ)});")
            elif "table" in r:
                dest = "this" if r["table"] == nom else f"FXi{r['table']}"
                appel = "DeclarerReferenceParIdent" if ident else "DeclarerReference"
                c.append(f"    {appel}({qstr(champ)}, {dest}, {nul});")
            else:
                raise DeclarationError(f"reference {champ} of {nom} needs 'table' or 'genre'")
        c += ["}", ""]
        for lnom, champ in t.get("lecteurs", []):
            ty = champs[champ]
            c += [f"{ty.cpp} {base}::{lnom}(uint32_t ANumero) const {{",
                  f"    const {rec}* a = Contenu(ANumero);",
                  f"    return a ? a->{champ} : {ty.cpp}();",
                  "}", ""]
        if proteges:
            modif, suppr = PROTEGES[proteges]
            if modif:
                c += [f"bool {base}::EstModifiable(uint32_t ANumero) {{",
                      f"    return !EstProtege(ANumero) && TXiClientServeur<{rec}>::EstModifiable(ANumero);", "}", ""]
            if suppr:
                c += [f"bool {base}::EstSupprimable(uint32_t ANumero) {{",
                      f"    return !EstProtege(ANumero) && TXiClientServeur<{rec}>::EstSupprimable(ANumero);", "}", ""]
            if t.get("proteges_vider", True):
                c += [f"void {base}::Vider() {{", f"    TXiClientServeur<{rec}>::Vider();",
                      "    FArticlesProteges.Clear();", "}", ""]
        return h, c, tables

    def fichier(self, stem, d):
        self.emis = set()
        source = f"{stem}.toml"
        h = ["#pragma once", f"// Generated by tools/tablegen from {source}; edit the declaration instead.", "",
             '#include "core/containers/EnsembleCardinal.h"', '#include "core/meta/TypeInfo.h"',
             '#include "store/types/ChaineCourte.h"', '#include "store/xi/XiClientServeur.h"', "",
             "#include <QtCore/QString>", "#include <cstddef>", "#include <cstdint>"]
        entetes = list(d.get("includes", []))
        for nom, t in d.get("types", {}).items():
            if "entete" in t:
                entetes.append(t["entete"])
        entetes += self.entetes_externes(stem, d)
        for t in d.get("tables", []):
            entetes += liste(t.get("parametres_entete"))
        entetes += [self.entete_genere(f) for f in self.dependances_fichier(stem, d)]
        h += [f'#include "{e}"' for e in dict.fromkeys(entetes)]
        h += ["", "namespace vsm {", ""]
        tables = d.get("tables", [])
        declarees = set()
        for t in tables:
            for n in self.tables_constructeur(self.cat.tables[t["nom"]]):
                declarees.add(f"TXi{n}")
            declarees.add(f"TXi{t['nom']}")
        for p in sorted({p for t in tables if "parametres_entete" not in t for p in parametres_table(t)}):
            h.append(f"class {p};")
        h += [f"class {c};" for c in sorted(declarees)] + [""]
        for e in d.get("enumerations", []):
            h += self.enumeration(e["nom"], e["valeurs"])
        for r in d.get("enregistrements", []):
            h += self.enregistrement(r["nom"], r.get("champs", []), stem, r)[0]
        c = [f"// Generated by tools/tablegen from {source}; edit the declaration instead.", "",
             f'#include "{self.entete_genere(stem)}"', ""]
        inclus = set()
        corps = []
        for td in tables:
            t = self.cat.tables[td["nom"]]
            if t.get("partage"):
                rf, rchamps, _ = self.cat.enregistrements[t["enregistrement"]]
                champs = {ch[0]: self.cat.resoudre(ch[1], rf) for ch in rchamps}
            else:
                options = {"declarations": liste(t.get("declarations_enregistrement"))}
                rh, champs = self.enregistrement(t["enregistrement"], t.get("champs", []), stem, options)
                h += rh
            bh, bc, refs = self.classe_base(t, champs)
            h += bh
            corps += bc
            for n in refs + [t["nom"]]:
                inclus.add(self.entete_table(n))
        c += [f'#include "{e}"' for e in sorted(inclus)]
        c += ["", "namespace vsm {", ""] + corps + ["} // namespace vsm", ""]
        h += ["} // namespace vsm", ""]
        return "\n".join(h), "\n".join(c)

    def ordre_creation(self):
        """Referenced tables first, otherwise in declaration order."""
        ordre, vus, en_cours = [], set(), set()

        def visiter(n):
            if n in vus:
                return
            if n in en_cours:
                raise DeclarationError(f"tables refer to each other in a loop through '{n}'")
            en_cours.add(n)
            for m in self.tables_constructeur(self.cat.tables[n]):
                visiter(m)
            en_cours.discard(n)
            vus.add(n)
            ordre.append(n)

        for n in self.cat.ordre_tables:
            visiter(n)
        return ordre

    def registre(self, nom_registre):
        ordre = [n for n in self.ordre_creation() if self.cat.tables[n].get("registre", True)]
        for n in ordre:
            for m in self.tables_constructeur(self.cat.tables[n]):
                if not self.cat.tables[m].get("registre", True):
                    raise DeclarationError(f"table '{n}' is in the registry but needs '{m}', which is not")
        h = ["#pragma once", "// Generated by tools/tablegen; edit the table declarations instead.", "",
             '#include "model/tables/DeclarationTable.h"', "", "#include <span>", "", "namespace vsm {", "",
             "// The declared tables, in creation order (referenced tables first).",
             f"std::span<const TDeclarationTable> {nom_registre}();", "", "} // namespace vsm", ""]
        c = ["// Generated by tools/tablegen; edit the table declarations instead.", "",
             f'#include "{self.entete_genere(nom_registre)}"', ""]
        c += [f'#include "{e}"' for e in sorted({self.entete_table(n) for n in ordre})]
        c += ["", "namespace vsm {", "", "namespace {", ""]
        for n in ordre:
            t = self.cat.tables[n]
            tables = self.tables_constructeur(t)
            args = []
            args += [f"static_cast<{p}*>(AFournisseur.Parametres({chaine(p)}))" for p in parametres_table(t)]
            args += [f"static_cast<TXi{m}*>(AFournisseur.Table({chaine(m)}))" for m in tables]
            param = "IFournisseurTables& AFournisseur" if args else "IFournisseurTables&"
            classe = t.get("classe", f"TXi{n}")
            c += [f"TXiClientServeur_* Creer{n}({param}) {{", f"    return new {classe}({', '.join(args)});", "}"]
            if tables:
                c.append(f"constexpr const char* Tables{n}[] = {{" + ", ".join(chaine(m) for m in tables) + "};")
            if parametres_table(t):
                c.append(f"constexpr const char* Parametres{n}[] = {{" +
                         ", ".join(chaine(p) for p in parametres_table(t)) + "};")
        c += ["", "constexpr TDeclarationTable Declarations[] = {"]
        for n in ordre:
            t = self.cat.tables[n]
            tables = f"Tables{n}" if self.tables_constructeur(t) else "{}"
            param = f"Parametres{n}" if parametres_table(t) else "{}"
            c.append(f"    {{{chaine(n)}, {chaine(t['unite'])}, &TypeInfo{t['enregistrement']}, {tables}, {param}, "
                     f"&Creer{n}}},")
        c += ["};", "", "} // namespace", "",
              f"std::span<const TDeclarationTable> {nom_registre}() {{ return Declarations; }}", "",
              "} // namespace vsm", ""]
        return "\n".join(h), "\n".join(c)


def ecrire_si_change(chemin, texte):
    try:
        with open(chemin, encoding="utf-8") as f:
            if f.read() == texte:
                return
    except FileNotFoundError:
        pass
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(texte)


def main(argv):
    if len(argv) < 6:
        print(__doc__, file=sys.stderr)
        return 2
    sortie, prefixe_decl, prefixe_unites, registre = argv[1:5]
    identifiant(registre, "registry")
    cat = Catalogue()
    try:
        for chemin in argv[5:]:
            cat.ajouter(chemin)
        gen = Generateur(cat, prefixe_decl, prefixe_unites)
        fichiers = [(stem, gen.fichier(stem, d)) for stem, d in cat.fichiers]
        reg = gen.registre(registre)
    except DeclarationError as e:
        print(f"tablegen: {e}", file=sys.stderr)
        return 1
    os.makedirs(sortie, exist_ok=True)
    for stem, (h, c) in fichiers:
        ecrire_si_change(os.path.join(sortie, f"{stem}.h"), h)
        ecrire_si_change(os.path.join(sortie, f"{stem}.cpp"), c)
    ecrire_si_change(os.path.join(sortie, f"{registre}.h"), reg[0])
    ecrire_si_change(os.path.join(sortie, f"{registre}.cpp"), reg[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
