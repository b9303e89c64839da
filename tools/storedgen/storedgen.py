#!/usr/bin/env python3
"""Stored-form generator.

Reads the stored layouts of a set of tables (TOML files) and writes, per
declaration file <F>, <F>.h and <F>.cpp: the stored records TypeNet<X> and
TypeNet<X><Suffix> with their type descriptors, the stored-form classes
TNet<X> and TNet<X><Suffix> with their conversions, and the instanciator
TInstanciateur<X> that chooses the layout for a base's product kind and
version; and a registry <R>.h/.cpp listing the instanciators in the order
the stored base calls them.

    storedgen.py OUT_DIR DECL_PREFIX UNIT_PREFIX REGISTRY \\
        TABLES_DECL_PREFIX TABLES_UNIT_PREFIX TABLES.toml... -- STORED.toml...

The table declarations (tools/tablegen) give the in-memory records, their
field types and their tables; TABLES_DECL_PREFIX and TABLES_UNIT_PREFIX are
their include folders, as tablegen was given them.

A declaration file:

    [[tables]]
    nom = "Classe"                  # the in-memory table: TypeClasse, TXiClasse
    section = "CLASSE"              # default: the name in capitals
    unite = "NetTableAmb_Classe"    # hand-written unit (classes marked manuel, the manager);
                                    #   default NetTableAmb_<nom> (NetTableCP_<nom> with commun)
    commun = false                  # a table common to every product (TNetXiCommunProduits)
    minimum = { POV_AMBERON = "20.0.0.0" }  # per product kind; kinds not named: no minimum
    gestionnaire = "TGestionnaireArticlesInitiauxClasse"  # default-rows manager, in <unite>.h,
                                    #   constructed from the TBaseXiAmb*
    aucune_courante = false         # the table has no current stored form
    apres_instanciation = "F"       # optional: void F(TNetBase*, TNetXi*), declared in <unite>.h,
                                    #   called once the stored form is chosen (null when none)

    [tables.courante]               # the current layout: TypeNetClasse, TNetClasse
    manuel = true                   # TNetClasse is written by hand over the generated TNetClasse_Base
    taille = 24                     # optional: the record's size, checked
    suppression_vide = true         # with kind deletion, the conversions fill nothing
    valeurs = { Visible = "true" }  # in-memory fields set on reading (C++ expressions)
    valeurs_creation = { EstExtraitPostBac = "false" }  # the same, with kind creation only
    champs = [["Ident", "Cardinal"],
              ["Nom", "string"],
              ["IdentNiveau", "Cardinal", { table = "Niveau", obligatoire = "hors_creation" }],
              ["Couleur", "TColor", { memoire = "" }]]

    [[tables.anciennes]]            # the older layouts, tested in this order; the first that holds
    suffixe = "KORAvant12_0_0"      #   wins: TypeNetClasseKORAvant12_0_0, TNetClasseKORAvant12_0_0
    produits = ["POV_KORVANE"]      # optional: any kind when absent
    avant = "12"                    # taken for versions below this one
    aucune = true                   # optional: no stored form at all there
    ...                             # then as a current layout (no writing)

Records of the stored layouts only (a nested link, say) are declared beside the
tables; a field of such a record has no in-memory counterpart of that type, so
it goes with 'memoire = ""' in a hand-written layout that converts it:

    [[enregistrements]]
    nom = "TypeNetLienExterne"
    champs = [["NatureDocument", "Word"], ["IdentFichierExterne", "Cardinal"]]

One declaration file may give the registry's order by section (tables are
otherwise listed in declaration order); every declared section must be in it:

    ordre_sections = ["CIVILITE", "CLASSE", ...]

A stored field is copied into the in-memory field of its name (or of its
'memoire'; "" drops it). Options of a field:
    table = "Y"        the field holds the ident of an article of Y; in memory its
                       number, by default in Numero<rest of the name after "Ident">
    obligatoire        true, false (default), "hors_creation" (required unless the
                       kind is creation), or the name of a hand-written method
                       bool M(const <source record>&, uint8_t AGenre) (manuel layouts)
    genre = "GenreArticle"   with table absent: the field holds the ident of an article of
                       the table the school base associates with the value of that
                       field (the same name in both records) of enumeration
    enumeration = "TypeGenreArticleDispo"   (the kind's type); a value without table
                       gives 0 and the record's error
    erreur_genre = "ArticleDispo référencé inexistant"   (the child error's text;
                       default "Article inexistant")
A short string (ChaineCourte<N>) goes into and comes from a string; other fields
need the in-memory field's own type. Hand-written layouts (manuel) may override
CompleterLecture and CompleterEcriture, run after the generated copies.
"""
import os
import re
import sys
import tomllib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tablegen"))
import tablegen  # noqa: E402
from tablegen import DeclarationError, chaine, identifiant  # noqa: E402

PRODUITS = {"POV_NONASSIGNE": 0, "POV_AMBERON": 1, "POV_TEV": 2, "POV_KORVANE": 3, "POV_SN": 4,
            "POV_BASEUTILISATEUR": 5, "POV_CSTEST": 6, "POV_OUTIL": 7}
VERSION = re.compile(r"^\d+(\.\d+)*$")
SECTION = re.compile(r"^[A-Z0-9_]+$")
CHAINE_COURTE = re.compile(r"^ChaineCourte<(\d+)>$")
CLES_TABLE = {"nom", "section", "unite", "commun", "minimum", "gestionnaire", "aucune_courante", "courante",
              "anciennes", "apres_instanciation"}
CLES_DISPOSITION = {"manuel", "taille", "suppression_vide", "valeurs", "valeurs_creation", "champs", "suffixe",
                    "produits", "avant", "aucune"}
CLES_CHAMP = {"table", "memoire", "obligatoire", "genre", "enumeration", "erreur_genre"}


def version(texte, quoi):
    if not isinstance(texte, str) or not VERSION.match(texte):
        raise DeclarationError(f"{quoi}: '{texte}' is not a version such as 20.0.0.0")
    nombres = [int(n) for n in texte.split(".")]
    if any(n > 255 for n in nombres):
        raise DeclarationError(f"{quoi}: '{texte}' has a number above 255")
    return nombres


def produit(nom, quoi):
    if nom not in PRODUITS:
        raise DeclarationError(f"{quoi}: unknown product kind '{nom}'")
    return nom


def octets(nombres):
    return "{" + ", ".join(str(n) for n in nombres) + "}"


class Champ:
    """One field of a stored layout and what it becomes in memory."""

    def __init__(self, entree, disposition, memoire, quoi):
        if not isinstance(entree, list) or len(entree) not in (2, 3) or not all(
                isinstance(e, str) for e in entree[:2]):
            raise DeclarationError(f"{quoi}: a field reads [name, type] or [name, type, {{options}}]")
        self.nom, self.type = identifiant(entree[0], f"field of {quoi}"), entree[1].strip()
        options = entree[2] if len(entree) == 3 else {}
        if not isinstance(options, dict):
            raise DeclarationError(f"{quoi}: the options of field {self.nom} must be a table")
        inconnues = set(options) - CLES_CHAMP
        if inconnues:
            raise DeclarationError(f"{quoi}: field {self.nom} has unknown option(s) {sorted(inconnues)}")
        self.table = options.get("table")
        self.genre = options.get("genre")
        self.enumeration = options.get("enumeration")
        self.erreur_genre = options.get("erreur_genre", "Article inexistant")
        if self.genre is not None:
            if self.table is not None:
                raise DeclarationError(f"{quoi}: reference {self.nom} names both a table and a kind")
            identifiant(self.genre, f"kind field of {self.nom}")
            identifiant(self.enumeration or "", f"kind enumeration of {self.nom}")
            if not isinstance(self.erreur_genre, str):
                raise DeclarationError(f"{quoi}: 'erreur_genre' of {self.nom} must be a text")
        elif self.enumeration is not None or "erreur_genre" in options:
            raise DeclarationError(f"{quoi}: '{self.nom}' names a kind enumeration but no kind field")
        if self.table is not None or self.genre is not None:
            if self.table is not None:
                identifiant(self.table, f"table of {self.nom}")
            defaut = "Numero" + self.nom[len("Ident"):] if self.nom.startswith("Ident") else self.nom
        else:
            defaut = self.nom
        self.memoire = options.get("memoire", defaut)
        if self.memoire != "":
            identifiant(self.memoire, f"in-memory field of {self.nom}")
        self.obligatoire = options.get("obligatoire", False)
        if self.table is None and self.genre is None and "obligatoire" in options:
            raise DeclarationError(f"{quoi}: '{self.nom}' is required but is no reference")
        if isinstance(self.obligatoire, str) and self.obligatoire != "hors_creation":
            identifiant(self.obligatoire, f"method of {self.nom}")
            if not disposition.get("manuel"):
                raise DeclarationError(f"{quoi}: field {self.nom} names method {self.obligatoire}: "
                                       "the layout needs a hand-written class (manuel)")
        elif not isinstance(self.obligatoire, (bool, str)):
            raise DeclarationError(f"{quoi}: 'obligatoire' of {self.nom} must be true, false, "
                                   "\"hors_creation\" or a method")
        if self.memoire != "":
            if self.memoire not in memoire:
                raise DeclarationError(f"{quoi}: field {self.nom} goes into '{self.memoire}', "
                                       "which the in-memory record lacks")
            attendu = memoire[self.memoire]
            if self.table is not None or self.genre is not None:
                if self.type != "Cardinal" or attendu != "Cardinal":
                    raise DeclarationError(f"{quoi}: reference {self.nom} must be a Cardinal into a Cardinal")
            elif not (self.type == attendu or (CHAINE_COURTE.match(self.type) and attendu == "string")):
                raise DeclarationError(f"{quoi}: field {self.nom} ({self.type}) cannot go into "
                                       f"{self.memoire} ({attendu})")


class Disposition:
    """One layout of a table: current (suffixe None) or older."""

    def __init__(self, table, d, courante, memoire, quoi):
        if not isinstance(d, dict):
            raise DeclarationError(f"{quoi} must be a table")
        inconnues = set(d) - CLES_DISPOSITION
        if inconnues:
            raise DeclarationError(f"{quoi}: unknown key(s) {sorted(inconnues)}")
        self.table, self.courante = table, courante
        if courante or d.get("aucune"):
            self.suffixe = d.get("suffixe", "") if not courante else ""
        else:
            self.suffixe = identifiant(d.get("suffixe", ""), f"suffix of {quoi}")
        self.aucune = bool(d.get("aucune", False))
        self.manuel = bool(d.get("manuel", False))
        self.produits = [produit(p, quoi) for p in d.get("produits", [])]
        if courante:
            for k in ("produits", "avant", "aucune", "suffixe"):
                if k in d:
                    raise DeclarationError(f"{quoi}: the current layout takes no '{k}'")
            self.avant = None
        else:
            if "avant" not in d:
                raise DeclarationError(f"{quoi}: an older layout needs 'avant'")
            self.avant = version(d["avant"], quoi)
        self.taille = d.get("taille")
        self.suppression_vide = bool(d.get("suppression_vide", False))
        self.valeurs = d.get("valeurs", {})
        self.valeurs_creation = d.get("valeurs_creation", {})
        for v in (self.valeurs, self.valeurs_creation):
            for k, e in v.items():
                if k not in memoire:
                    raise DeclarationError(f"{quoi}: '{k}' is not a field of the in-memory record")
                if not isinstance(e, str):
                    raise DeclarationError(f"{quoi}: the value of '{k}' must be a C++ expression in a string")
        if self.aucune:
            if "champs" in d:
                raise DeclarationError(f"{quoi}: a layout without stored form has no fields")
            self.champs = []
            return
        if not d.get("champs"):
            raise DeclarationError(f"{quoi} has no field")
        self.champs = [Champ(e, d, memoire, quoi) for e in d["champs"]]
        vus = set()
        for c in self.champs:
            if c.nom.lower() in vus:
                raise DeclarationError(f"{quoi}: field '{c.nom}' declared twice")
            vus.add(c.nom.lower())

    @property
    def enregistrement(self):
        return f"TypeNet{self.table}{self.suffixe}"

    @property
    def classe(self):
        return f"TNet{self.table}{self.suffixe}"

    @property
    def classe_generee(self):
        return self.classe + "_Base" if self.manuel else self.classe

    def methodes(self):
        return sorted({c.obligatoire for c in self.champs
                       if isinstance(c.obligatoire, str) and c.obligatoire != "hors_creation"})


class Generateur:
    def __init__(self, cat, gen_tables, prefixe_decl, prefixe_unites):
        self.cat, self.gt = cat, gen_tables
        self.prefixe_decl, self.prefixe_unites = prefixe_decl, prefixe_unites
        self.tables = {}    # name -> (declaration, stem)
        self.ordre = []
        self.fichiers = []  # (stem, [table names])
        self.enregistrements = {}  # stem -> stored-only records, in order
        self.ordre_sections = None  # the registry's order, by section; None: declaration order

    def entete_genere(self, stem):
        return f"{self.prefixe_decl}/{stem}.h" if self.prefixe_decl else f"{stem}.h"

    def ajouter(self, chemin):
        with open(chemin, "rb") as f:
            d = tomllib.load(f)
        stem = identifiant(os.path.splitext(os.path.basename(chemin))[0], "declaration file")
        self.ajouter_declaration(stem, d)

    def ajouter_declaration(self, stem, d):
        inconnues = set(d) - {"tables", "enregistrements", "ordre_sections"}
        if inconnues:
            raise DeclarationError(f"{stem}: unknown key(s) {sorted(inconnues)}")
        if "ordre_sections" in d:
            if self.ordre_sections is not None:
                raise DeclarationError(f"{stem}: the order of the sections is given twice")
            ordre = d["ordre_sections"]
            if not isinstance(ordre, list) or len(set(ordre)) != len(ordre):
                raise DeclarationError(f"{stem}: 'ordre_sections' must list each section once")
            self.ordre_sections = ordre
        for r in d.get("enregistrements", []):
            nom = identifiant(r.get("nom"), "stored record")
            if nom in self.cat.enregistrements or nom in self.cat.enumerations:
                raise DeclarationError(f"stored record '{nom}' is already a type")
            inconnues = set(r) - {"nom", "champs"}
            if inconnues:
                raise DeclarationError(f"stored record {nom}: unknown key(s) {sorted(inconnues)}")
            self.cat.enregistrements[nom] = (self.cle(stem), r.get("champs", []), None)
            self.enregistrements.setdefault(stem, []).append(nom)
        noms = []
        for t in d.get("tables", []):
            nom = identifiant(t.get("nom"), "table")
            inconnues = set(t) - CLES_TABLE
            if inconnues:
                raise DeclarationError(f"table {nom}: unknown key(s) {sorted(inconnues)}")
            if nom in self.tables:
                raise DeclarationError(f"stored table '{nom}' declared twice")
            if nom not in self.cat.tables:
                raise DeclarationError(f"stored table '{nom}': no in-memory table of that name")
            self.tables[nom] = (t, stem)
            self.ordre.append(nom)
            noms.append(nom)
        self.fichiers.append((stem, noms))

    # --- per table

    def preparer(self, nom):
        t, stem = self.tables[nom]
        tm = self.cat.tables[nom]
        rec = tm["enregistrement"]
        memoire = {c[0]: c[1].strip() for c in self.cat.enregistrements[rec][1]}
        section = t.get("section", nom.upper())
        if not isinstance(section, str) or not SECTION.match(section):
            raise DeclarationError(f"table {nom}: section '{section}' must be capitals")
        minimum = t.get("minimum", {})
        if not isinstance(minimum, dict):
            raise DeclarationError(f"table {nom}: 'minimum' must map product kinds to versions")
        minimum = [(produit(p, f"minimum of {nom}"), version(v, f"minimum of {nom}")) for p, v in minimum.items()]
        courante = None
        if t.get("aucune_courante"):
            if "courante" in t:
                raise DeclarationError(f"table {nom}: 'aucune_courante' and a current layout")
        else:
            if "courante" not in t:
                raise DeclarationError(f"table {nom} has no current layout")
            courante = Disposition(nom, t["courante"], True, memoire, f"current layout of {nom}")
        anciennes = [Disposition(nom, a, False, memoire, f"layout {i + 1} of the older layouts of {nom}")
                     for i, a in enumerate(t.get("anciennes", []))]
        suffixes = [a.suffixe for a in anciennes if not a.aucune]
        if len(set(suffixes)) != len(suffixes):
            raise DeclarationError(f"table {nom}: two older layouts share a suffix")
        # The first rule that holds wins: a rule behind one that covers its
        # product kinds with a threshold as high would never be taken.
        for i, a in enumerate(anciennes):
            for b in anciennes[:i]:
                if (not b.produits or set(a.produits or PRODUITS) <= set(b.produits)) and b.avant >= a.avant:
                    raise DeclarationError(f"table {nom}: older layout {i + 1} is never taken "
                                           "(an earlier one covers it; list the oldest first)")
        unite = t.get("unite", ("NetTableCP_" if t.get("commun") else "NetTableAmb_") + nom)
        identifiant(unite, f"unit of {nom}")
        gestionnaire = t.get("gestionnaire")
        if gestionnaire is not None:
            identifiant(gestionnaire, f"manager of {nom}")
        apres = t.get("apres_instanciation")
        if apres is not None:
            identifiant(apres, f"step after the setup of {nom}")
        return {"nom": nom, "stem": stem, "rec": rec, "memoire": memoire, "section": section,
                "minimum": minimum, "courante": courante, "anciennes": anciennes, "unite": unite,
                "commun": bool(t.get("commun", False)), "gestionnaire": gestionnaire, "apres": apres}

    def dispositions(self, p):
        return ([p["courante"]] if p["courante"] else []) + [a for a in p["anciennes"] if not a.aucune]

    def cle(self, stem):
        # Set and array descriptors first met in a stored file are filed under
        # this key, apart from the table files' own stems.
        return "net_" + stem

    def obligatoire(self, champ, source):
        o = champ.obligatoire
        if o is True:
            return "true"
        if o is False:
            return "false"
        if o == "hors_creation":
            return "AGenre != GenreConversionCreation"
        return f"{o}({source}, AGenre)"

    def typeinfo_genre(self, ch, p):
        ty = self.cat.resoudre(ch.enumeration, self.cle(p["stem"]))
        return ty.typeinfo

    def classe_generee(self, p, d):
        T, N = p["rec"], d.enregistrement
        famille = ("TNetXiCommunProduits" if p["commun"] else "TNetXiAmb") + ("Type" if d.courante else "TypeAncien")
        base = f"{famille}<{T}, {N}>"
        h = [f"// {'Current' if d.courante else 'Older'} layout of {p['nom']} ({p['section']}).",
             f"class {d.classe_generee}{'' if d.manuel else ' final'} : public {base} {{",
             "public:",
             f"    using Base = {base};",
             "    using Base::Base;",
             f"    void ConvertirNetEnType(const {N}& ASource, {T}& ADestination, IPtr<IErreur>& AErreur, "
             "uint8_t AGenre) override;"]
        if d.courante:
            h.append(f"    void ConvertirTypeEnNet(const {T}& ASource, {N}& ADestination, IPtr<IErreur>& AErreur, "
                     "uint32_t ANumero, uint8_t AGenre) override;")
        if d.manuel:
            h += ["", "protected:", "    // After the generated copies and translations; nothing here.",
                  f"    virtual void CompleterLecture(const {N}& ASource, {T}& ADestination, IPtr<IErreur>& AErreur, "
                  "uint8_t AGenre);"]
            if d.courante:
                h.append(f"    virtual void CompleterEcriture(const {T}& ASource, {N}& ADestination, "
                         "IPtr<IErreur>& AErreur, uint8_t AGenre);")
            for m in d.methodes():
                h.append(f"    // Whether the reference is required for that record and kind.")
                h.append(f"    virtual bool {m}(const {N}& ASource, uint8_t AGenre) = 0;")
                if d.courante:
                    h.append(f"    virtual bool {m}(const {T}& ASource, uint8_t AGenre) = 0;")
        h += ["};", ""]

        c = [f"void {d.classe_generee}::ConvertirNetEnType(const {N}& ASource, {T}& ADestination, "
             "IPtr<IErreur>& AErreur, uint8_t AGenre) {"]
        if d.suppression_vide:
            c += ["    if (AGenre == GenreConversionSuppression)", "        return;"]
        for ch in d.champs:
            if ch.memoire == "":
                continue
            if ch.genre is not None:
                c.append(f"    ADestination.{ch.memoire} = ConvertirIdentEnNumeroParGenre(this->BaseXi(), "
                         f"&{self.typeinfo_genre(ch, p)}, uint32_t(ASource.{ch.genre}), u{chaine(ch.erreur_genre)}, "
                         f"ASource.{ch.nom}, {self.obligatoire(ch, 'ASource')}, AErreur, this->Xi());")
            elif ch.table is not None:
                c.append(f"    ADestination.{ch.memoire} = ConvertirIdentEnNumero(TableNetDansBase<TXi{ch.table}>("
                         f"this->BaseXi()), ASource.{ch.nom}, {self.obligatoire(ch, 'ASource')}, 0, false, AErreur, "
                         "this->Xi());")
            elif self.cat.resoudre(ch.type, self.cle(p["stem"])).dims:
                c.append(f"    std::copy(std::begin(ASource.{ch.nom}), std::end(ASource.{ch.nom}), "
                         f"std::begin(ADestination.{ch.memoire}));")
            else:
                c.append(f"    ADestination.{ch.memoire} = ASource.{ch.nom};")
        for k, e in d.valeurs.items():
            c.append(f"    ADestination.{k} = {e};")
        if d.valeurs_creation:
            c.append("    if (AGenre == GenreConversionCreation) {")
            c += [f"        ADestination.{k} = {e};" for k, e in d.valeurs_creation.items()]
            c.append("    }")
        if d.manuel:
            c.append("    CompleterLecture(ASource, ADestination, AErreur, AGenre);")
        if not any(ch.memoire for ch in d.champs) and not d.valeurs and not d.valeurs_creation and not d.manuel:
            c.append("    (void)ASource; (void)ADestination;")
        c.append("    (void)AErreur; (void)AGenre;")
        c += ["}", ""]
        if d.courante:
            c.append(f"void {d.classe_generee}::ConvertirTypeEnNet(const {T}& ASource, {N}& ADestination, "
                     "IPtr<IErreur>& AErreur, uint32_t, uint8_t AGenre) {")
            if d.suppression_vide:
                c += ["    if (AGenre == GenreConversionSuppression)", "        return;"]
            for ch in d.champs:
                if ch.memoire == "":
                    continue
                if ch.genre is not None:
                    c.append(f"    ADestination.{ch.nom} = ConvertirNumeroEnIdentParGenre(this->BaseXi(), "
                             f"&{self.typeinfo_genre(ch, p)}, uint32_t(ASource.{ch.genre}), "
                             f"u{chaine(ch.erreur_genre)}, ASource.{ch.memoire}, {self.obligatoire(ch, 'ASource')}, "
                             "AErreur, this->Xi());")
                elif ch.table is not None:
                    c.append(f"    ADestination.{ch.nom} = ConvertirNumeroEnIdent(TableNetDansBase<TXi{ch.table}>("
                             f"this->BaseXi()), ASource.{ch.memoire}, {self.obligatoire(ch, 'ASource')}, 0, false, "
                             "AErreur, this->Xi());")
                elif self.cat.resoudre(ch.type, self.cle(p["stem"])).dims:
                    c.append(f"    std::copy(std::begin(ASource.{ch.memoire}), std::end(ASource.{ch.memoire}), "
                             f"std::begin(ADestination.{ch.nom}));")
                else:
                    c.append(f"    ADestination.{ch.nom} = ASource.{ch.memoire};")
            if d.manuel:
                c.append("    CompleterEcriture(ASource, ADestination, AErreur, AGenre);")
            c.append("    (void)ASource; (void)ADestination; (void)AErreur; (void)AGenre;")
            c += ["}", ""]
        if d.manuel:
            c += [f"void {d.classe_generee}::CompleterLecture(const {N}&, {T}&, IPtr<IErreur>&, uint8_t) {{}}", ""]
            if d.courante:
                c += [f"void {d.classe_generee}::CompleterEcriture(const {T}&, {N}&, IPtr<IErreur>&, uint8_t) {{}}",
                      ""]
        return h, c

    def instanciateur(self, p):
        nom = p["nom"]
        h = [f"// Chooses and creates the stored form of {nom} for a base's product kind and version.",
             f"class TInstanciateur{nom} {{", "public:",
             "    static TNetXi* Instancier(TNetBase* ANetBase);",
             "    static const TDescriptionNetTable& Description();", "};", ""]
        c = ["namespace {", ""]
        mins = []
        for i, (prod, v) in enumerate(p["minimum"]):
            c.append(f"constexpr uint8_t Minimum{nom}_{i}[] = {octets(v)};")
            mins.append(f"{{{prod}, Minimum{nom}_{i}}}")
        if mins:
            c.append(f"constexpr TMinimumNet Minimums{nom}[] = {{{', '.join(mins)}}};")
        regles = []
        for i, a in enumerate(p["anciennes"]):
            if a.produits:
                c.append(f"constexpr uint8_t Produits{nom}_{i}[] = {{{', '.join(a.produits)}}};")
            c.append(f"constexpr uint8_t Avant{nom}_{i}[] = {octets(a.avant)};")
            prods = f"Produits{nom}_{i}" if a.produits else "{}"
            fab = "nullptr" if a.aucune else f"&FabriquerNetXi<{a.classe}>"
            nomc = "nullptr" if a.aucune else chaine(a.classe)
            regles.append(f"{{{prods}, Avant{nom}_{i}, {fab}, {nomc}}}")
        if p["gestionnaire"]:
            c += [f"IGestionnaireArticlesInitiaux* CreerGestionnaire{nom}(TBaseXiAmb* ABase) {{",
                  f"    return Creer<{p['gestionnaire']}>(ABase);", "}"]
        c += ["", "} // namespace", ""]
        c.append(f"const TDescriptionNetTable& TInstanciateur{nom}::Description() {{")
        if regles:
            c.append(f"    static const TRegleDispositionNet regles[] = {{{', '.join(regles)}}};")
        cour = p["courante"]
        c += [f"    static const TDescriptionNetTable description{{{chaine(nom)}, &TableNetDansBase<TXi{nom}>, "
              f"u{chaine(p['section'])}, {'Minimums' + nom if mins else '{}'}, {'regles' if regles else '{}'}, "
              f"{'&FabriquerNetXi<' + cour.classe + '>' if cour else 'nullptr'}, "
              f"{chaine(cour.classe) if cour else 'nullptr'}, "
              f"{'&CreerGestionnaire' + nom if p['gestionnaire'] else 'nullptr'}}};",
              "    return description;", "}", "",
              f"TNetXi* TInstanciateur{nom}::Instancier(TNetBase* ANetBase) {{"]
        if p["apres"]:
            c += ["    TNetXi* net = InstancierNetTable(Description(), ANetBase);",
                  f"    {p['apres']}(ANetBase, net);", "    return net;", "}", ""]
        else:
            c += ["    return InstancierNetTable(Description(), ANetBase);", "}", ""]
        return h, c

    def fichier(self, stem, noms):
        cle = self.cle(stem)
        # Set and array descriptors are written again, guarded, in each file.
        self.gt.emis = set()
        prep = [self.preparer(n) for n in noms]
        h = ["#pragma once", f"// Generated by tools/storedgen from {stem}.toml; edit the declaration instead.", "",
             '#include "core/meta/TypeInfo.h"', '#include "model/stored/InstanciateurNet.h"',
             '#include "model/stored/NetXiAmbType.h"', '#include "store/types/ChaineCourte.h"', "",
             "#include <QtCore/QString>", "#include <cstddef>", "#include <cstdint>"]
        entetes = []
        corps_h, corps_c = [], []
        inclus_c = {'"core/options/Type_ProduitOrvandel.h"', '"store/net/NetBase.h"'}
        for nom in self.enregistrements.get(stem, []):
            champs = self.cat.enregistrements[nom][1]
            for ch in champs:
                if isinstance(ch, list) and len(ch) == 2:
                    ty = self.cat.resoudre(ch[1], cle)
                    if ty.entete:
                        entetes.append(ty.entete)
                    if ty.fichier and ty.fichier != cle:
                        entetes.append(self.entete_fichier(ty.fichier))
            rh, _ = self.gt.enregistrement(nom, champs, cle)
            corps_h += rh
        for p in prep:
            entetes.append(self.gt.entete_genere(self.cat.enregistrements[p["rec"]][0]))
            inclus_c.add(f'"{self.gt.entete_table(p["nom"])}"')
            manuel = False
            for d in self.dispositions(p):
                champs = [[ch.nom, ch.type] for ch in d.champs]
                for ch in d.champs:
                    ty = self.cat.resoudre(ch.type, cle)
                    if ty.entete:
                        entetes.append(ty.entete)
                    if ty.fichier and ty.fichier != cle:
                        entetes.append(self.entete_fichier(ty.fichier))
                    if ch.genre is not None:
                        noms = [c.nom for c in d.champs]
                        if ch.genre not in noms or ch.genre not in p["memoire"]:
                            raise DeclarationError(f"{d.enregistrement}: the kind field {ch.genre} of {ch.nom} "
                                                   "must be in both records")
                        if ch.enumeration not in self.cat.enumerations and ch.enumeration not in self.cat.externes:
                            raise DeclarationError(f"{d.enregistrement}: {ch.nom}: unknown kind enumeration "
                                                   f"'{ch.enumeration}'")
                        te = self.cat.resoudre(ch.enumeration, cle)
                        if te.entete:
                            entetes.append(te.entete)
                        if te.fichier and te.fichier != cle:
                            entetes.append(self.entete_fichier(te.fichier))
                    if ch.table is not None:
                        if ch.table not in self.cat.tables:
                            raise DeclarationError(f"{d.enregistrement}: {ch.nom} refers to unknown table "
                                                   f"'{ch.table}'")
                        inclus_c.add(f'"{self.gt.entete_table(ch.table)}"')
                options = {"taille": d.taille} if d.taille is not None else {}
                rh, _ = self.gt.enregistrement(d.enregistrement, champs, cle, options)
                corps_h += rh
                ch_, cc_ = self.classe_generee(p, d)
                corps_h += ch_
                corps_c += cc_
                manuel = manuel or d.manuel
            ih, ic = self.instanciateur(p)
            corps_h += ih
            corps_c += ic
            if manuel or p["gestionnaire"] or p["apres"]:
                inclus_c.add(f'"{self.prefixe_unites}/{p["unite"]}.h"')
        h += [f'#include "{e}"' for e in dict.fromkeys(entetes)]
        h += ["", "namespace vsm {", ""] + corps_h + ["} // namespace vsm", ""]
        c = [f"// Generated by tools/storedgen from {stem}.toml; edit the declaration instead.", "",
             f'#include "{self.entete_genere(stem)}"', ""]
        c += [f"#include {e}" for e in sorted(inclus_c)]
        c += ["", "#include <algorithm>", "#include <iterator>", "", "namespace vsm {", ""] + corps_c
        c += ["} // namespace vsm", ""]
        return "\n".join(h), "\n".join(c)

    def entete_fichier(self, fichier):
        if fichier.startswith("net_"):
            return self.entete_genere(fichier[len("net_"):])
        return self.gt.entete_genere(fichier)

    def ordre_registre(self):
        """The tables in the order the registry lists them: by section in the
        declared order of the sections, else in declaration order."""
        if self.ordre_sections is None:
            return list(self.ordre)
        rang = {s: i for i, s in enumerate(self.ordre_sections)}
        for n in self.ordre:
            section = self.tables[n][0].get("section", n.upper())
            if section not in rang:
                raise DeclarationError(f"table {n}: section '{section}' is missing from 'ordre_sections'")
        return sorted(self.ordre, key=lambda n: rang[self.tables[n][0].get("section", n.upper())])

    def registre(self, nom_registre):
        h = ["#pragma once", "// Generated by tools/storedgen; edit the stored-form declarations instead.", "",
             '#include "model/stored/InstanciateurNet.h"', "", "#include <span>", "", "namespace vsm {", "",
             "// The instanciators of the stored forms, in the order the stored base calls them.",
             f"std::span<const TDeclarationNet> {nom_registre}();", "", "} // namespace vsm", ""]
        c = ["// Generated by tools/storedgen; edit the stored-form declarations instead.", "",
             f'#include "{self.entete_genere(nom_registre)}"', ""]
        c += [f'#include "{self.entete_genere(stem)}"' for stem, _ in self.fichiers]
        c += ["", "namespace vsm {", "", "namespace {", "", "const TDeclarationNet Declarations[] = {"]
        for n in self.ordre_registre():
            t, _ = self.tables[n]
            section = t.get("section", n.upper())
            c.append(f"    {{{chaine(n)}, u{chaine(section)}, &TInstanciateur{n}::Instancier}},")
        if not self.ordre:
            c.append("    {nullptr, nullptr, nullptr},")
        c += ["};", "", "} // namespace", "",
              f"std::span<const TDeclarationNet> {nom_registre}() {{",
              f"    return std::span<const TDeclarationNet>(Declarations).first({len(self.ordre)});", "}", "",
              "} // namespace vsm", ""]
        return "\n".join(h), "\n".join(c)


def catalogue_tables(chemins, prefixe_decl, prefixe_unites):
    """The table catalogue, every table file generated once (in memory) so that
    the set and array descriptors are filed under the file that writes them."""
    cat = tablegen.Catalogue()
    for chemin in chemins:
        cat.ajouter(chemin)
    gen = tablegen.Generateur(cat, prefixe_decl, prefixe_unites)
    for stem, d in cat.fichiers:
        gen.fichier(stem, d)
    return cat, gen


def main(argv):
    if len(argv) < 8 or "--" not in argv:
        print(__doc__, file=sys.stderr)
        return 2
    sep = argv.index("--")
    sortie, prefixe_decl, prefixe_unites, registre, tables_decl, tables_unites = argv[1:7]
    identifiant(registre, "registry")
    try:
        cat, gt = catalogue_tables(argv[7:sep], tables_decl, tables_unites)
        gen = Generateur(cat, gt, prefixe_decl, prefixe_unites)
        for chemin in argv[sep + 1:]:
            gen.ajouter(chemin)
        fichiers = [(stem, gen.fichier(stem, noms)) for stem, noms in gen.fichiers]
        reg = gen.registre(registre)
    except (DeclarationError, tomllib.TOMLDecodeError) as e:
        print(f"storedgen: {e}", file=sys.stderr)
        return 1
    os.makedirs(sortie, exist_ok=True)
    for stem, (h, c) in fichiers:
        tablegen.ecrire_si_change(os.path.join(sortie, f"{stem}.h"), h)
        tablegen.ecrire_si_change(os.path.join(sortie, f"{stem}.cpp"), c)
    tablegen.ecrire_si_change(os.path.join(sortie, f"{registre}.h"), reg[0])
    tablegen.ecrire_si_change(os.path.join(sortie, f"{registre}.cpp"), reg[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
