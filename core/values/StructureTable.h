#pragma once
// Declarations of a relational table for an SQL export: typed columns that
// give their SQL type and their value as an SQL literal, indexes, a primary
// key, gathered in a table structure. The dialect changes a few renderings.

#include "core/calendar/Domaine.h"
#include "core/containers/AssociationStringObject.h"
#include "core/containers/DynArray.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/values/ArrayOf.h"

#include <QtCore/QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace vsm {

enum TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun = 0, FSSQL_MySQL = 1, FSSQL_Oracle = 2 };

class TStructureChamp : public TObjetInterfacable {
public:
    explicit TStructureChamp(const QString& ANom);

    const QString& Nom() const { return FNom; }
    void SetNom(const QString& ANom) { FNom = ANom; }
    bool NullInterdit() const { return FNullInterdit; }
    void SetNullInterdit(bool AValeur) { FNullInterdit = AValeur; }
    TypeFormatSpecifiqueSQL FormatSQLST() const { return FFormatSQLST; }
    void SetFormatSQLST(TypeFormatSpecifiqueSQL AFormat) { FFormatSQLST = AFormat; }

    // The SQL type, with " NOT NULL" when nulls are refused.
    virtual QString GetDeclaration() const = 0;
    // The value as an SQL literal.
    virtual QString GetValeur() const = 0;
    // Each kind of column takes the values of its own type; the others do nothing.
    virtual void SetValeur(const QString& AValeur);
    virtual void SetValeur(uint32_t AValeur);
    virtual void SetValeur(int32_t AValeur);
    virtual void SetValeur(TDateTime AValeur);
    virtual void SetValeur(bool AValeur);
    virtual void SetValeur(const TypeDomaine& AValeur);
    virtual void SetValeur(const TIntegerDynArray& AValeur);
    // A literal text is a string, not a Boolean.
    void SetValeur(const char* AValeur) { SetValeur(QString::fromUtf8(AValeur)); }

protected:
    QString AvecNullInterdit(const QString& ADeclaration) const;

private:
    QString FNom;
    TypeFormatSpecifiqueSQL FFormatSQLST = FSSQL_Aucun;
    bool FNullInterdit = false;
};

class TStructureChampChaine : public TStructureChamp {
public:
    TStructureChampChaine(const QString& ANom, int32_t ATaille);
    using TStructureChamp::SetValeur;

    int32_t Taille() const { return FTaille; }
    // "VARCHAR (n)".
    QString GetDeclaration() const override;
    // Quoted, quotes doubled (and backslashes under MySQL).
    QString GetValeur() const override;
    // Under Oracle, line breaks are stored as the two characters "\n".
    void SetValeur(const QString& AValeur) override;

private:
    int32_t FTaille;
    QString FValeurChaine;
};

class TStructureChampCardinal : public TStructureChamp {
public:
    using TStructureChamp::SetValeur;
    using TStructureChamp::TStructureChamp;
    // "INTEGER UNSIGNED" under MySQL, else "INTEGER".
    QString GetDeclaration() const override;
    QString GetValeur() const override;
    void SetValeur(uint32_t AValeur) override { FValeur = AValeur; }

private:
    uint32_t FValeur = 0;
};

class TStructureChampInteger : public TStructureChamp {
public:
    using TStructureChamp::SetValeur;
    using TStructureChamp::TStructureChamp;
    QString GetDeclaration() const override;
    QString GetValeur() const override;
    void SetValeur(int32_t AValeur) override { FValeur = AValeur; }

private:
    int32_t FValeur = 0;
};

class TStructureIndex {
public:
    // The columns are not owned.
    TStructureIndex(const QString& ANom, bool AUnique, std::initializer_list<TStructureChamp*> AChamps);
    const QString& Nom() const { return FNom; }
    bool Unique() const { return FUnique; }
    int32_t NombreChamps() const { return int32_t(FChamps.size()); }
    // Null outside the columns.
    TStructureChamp* GetChamp(int32_t AIndex) const;

private:
    QString FNom;
    std::vector<TStructureChamp*> FChamps;
    bool FUnique;
};

class TStructureContraintePK {
public:
    TStructureContraintePK(const QString& ANom, std::initializer_list<TStructureChamp*> AChamps);
    const QString& Nom() const { return FNom; }
    int32_t NombreChamps() const { return int32_t(FChamps.size()); }
    TStructureChamp* GetChamp(int32_t AIndex) const;

private:
    QString FNom;
    std::vector<TStructureChamp*> FChamps;
};

// A table declared for export: it owns its columns, indexes and primary key.
class TStructureTable {
public:
    explicit TStructureTable(const QString& ANom, TypeFormatSpecifiqueSQL AFormat = FSSQL_Aucun);
    ~TStructureTable();
    TStructureTable(const TStructureTable&) = delete;
    TStructureTable& operator=(const TStructureTable&) = delete;

    const QString& Nom() const { return FNom; }
    TypeFormatSpecifiqueSQL Format() const { return FFormat; }

    // Appends the column in the structure's dialect and takes it.
    void AjouterChamp(TStructureChamp* AChamp);
    int32_t NombreChamps() const;
    TStructureChamp* Champ(int32_t AIndice) const;
    // The column of that name, or null.
    TStructureChamp* ChampDeNom(const QString& ANom) const;

    // Appends the index, takes it and answers its position.
    int32_t AjouterIndex(TStructureIndex* AIndex);
    int32_t NombreIndex() const { return int32_t(FIndex.size()); }
    TStructureIndex* Index(int32_t AIndice) const;

    // Replaces (and frees) the previous primary key.
    void SetClePrimaire(TStructureContraintePK* ACle);
    TStructureContraintePK* ClePrimaire() const { return FClePrimaire.get(); }

private:
    QString FNom;
    TypeFormatSpecifiqueSQL FFormat;
    TArrayOfObject* FChamps;
    std::vector<std::unique_ptr<TStructureIndex>> FIndex;
    std::unique_ptr<TStructureContraintePK> FClePrimaire;
    TAssociationStringObject FChampsParNom;
};

// A stored table that declares itself for an SQL export.
struct IGestionStructure : IInterface {
    static constexpr TGUID IID = "{D3C39B7E-2FAF-490F-A76D-29348C0BE22B}"_guid;
    // Declares the table's columns, primary key and indexes.
    virtual void DeclarerStructure(TStructureTable& AStructure) = 0;
    // Copies one record's values into the columns, by column name.
    virtual void AffecterValeurs(TStructureTable& AStructure, const void* AArticle) = 0;
};

} // namespace vsm
