#pragma once
// Declaration of developer options. An options record is a plain structure of
// Boolean, integer, unsigned, text and enumeration fields, possibly grouped in
// nested structures, with one global instance filled from a constant default
// record and read directly by the code it concerns. Beside it, a declaration
// lists every leaf field with its path, kind, description and accessor, so
// that the generic options editor can list, edit and store the options.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

namespace vsm {

// The description of one option.
class DeclOption {
public:
    explicit DeclOption(const QString& ADescription) : FDescr(ADescription) {}
    static DeclOption Create(const QString& ADescription) { return DeclOption(ADescription); }
    QString FDescr;
};

// The display name of a whole options record.
class DeclNomOptions {
public:
    explicit DeclNomOptions(const QString& ANom) : FNom(ANom) {}
    QString FNom;
};

enum class TypeGenreOption : uint8_t { Booleen, Entier, Cardinal, Chaine, Enumere, Ensemble };

// One leaf field of an options record.
struct TChampOption {
    TChampOption(const char* AChemin, TypeGenreOption AGenre, const DeclOption& ADeclaration, void* (*AAcces)(void*),
                 const QStringList& AValeurs = {}, int ATaille = 1)
        : Chemin(QString::fromUtf8(AChemin)), Genre(AGenre), Declaration(ADeclaration), Acces(AAcces),
          Valeurs(AValeurs), Taille(ATaille) {}

    QString Chemin; // "group.field", or "field" outside any group
    TypeGenreOption Genre;
    DeclOption Declaration;
    // The field inside a record of the declared type.
    void* (*Acces)(void* ARecord);
    // Names of an enumeration's values, or of a set's members.
    QStringList Valeurs;
    // Size in bytes of an enumeration or a set field (1, 2 or 4).
    int Taille = 1;

    void* Dans(void* ARecord) const { return Acces(ARecord); }
    const void* Dans(const void* ARecord) const { return Acces(const_cast<void*>(ARecord)); }
};

struct TDeclarationOptions {
    DeclNomOptions Nom;
    std::vector<TChampOption> Champs;
    void* (*Instance)();      // the global record
    const void* (*Defauts)(); // the constant default record
    void (*Reinitialiser)();  // copies the defaults into the global record

    const TChampOption* Champ(const QString& AChemin) const;
    // The value of a field as text ("True"/"False", decimal numbers, the
    // value's name for an enumeration) and back; SetTexte answers false for
    // an unknown field or an unreadable value and changes nothing then.
    QString Texte(const QString& AChemin) const;
    bool SetTexte(const QString& AChemin, const QString& ATexte) const;
};

// Every declared options record, in declaration order (for the options editor).
const std::vector<const TDeclarationOptions*>& DeclarationsOptions();

} // namespace vsm

// Helpers for the declaration tables: the accessor of RecordType::path.
#define VSM_ACCES_OPTION(RecordType, Path) [](void* r) -> void* { return &static_cast<RecordType*>(r)->Path; }
