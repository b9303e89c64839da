#include "core/values/StructureTable.h"

#include "core/values/ArrayOf.h"

namespace vsm {

TStructureChamp::TStructureChamp(const QString& ANom) : TObjetInterfacable(false), FNom(ANom) {}

void TStructureChamp::SetValeur(const QString&) {}
void TStructureChamp::SetValeur(uint32_t) {}
void TStructureChamp::SetValeur(int32_t) {}
void TStructureChamp::SetValeur(TDateTime) {}
void TStructureChamp::SetValeur(bool) {}
void TStructureChamp::SetValeur(const TypeDomaine&) {}
void TStructureChamp::SetValeur(const TIntegerDynArray&) {}

QString TStructureChamp::AvecNullInterdit(const QString& ADeclaration) const {
    return FNullInterdit ? ADeclaration + QStringLiteral(" NOT NULL") : ADeclaration;
}

TStructureChampChaine::TStructureChampChaine(const QString& ANom, int32_t ATaille)
    : TStructureChamp(ANom), FTaille(ATaille) {}

QString TStructureChampChaine::GetDeclaration() const {
    return AvecNullInterdit(QStringLiteral("VARCHAR (%1)").arg(FTaille));
}

QString TStructureChampChaine::GetValeur() const {
    QString texte = FValeurChaine;
    if (FormatSQLST() == FSSQL_MySQL)
        texte.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    texte.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + texte + QLatin1Char('\'');
}

void TStructureChampChaine::SetValeur(const QString& AValeur) {
    if (FormatSQLST() == FSSQL_Oracle) {
        QString texte = AValeur;
        texte.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        FValeurChaine = texte;
    } else {
        FValeurChaine = AValeur;
    }
}

QString TStructureChampCardinal::GetDeclaration() const {
    return AvecNullInterdit(FormatSQLST() == FSSQL_MySQL ? QStringLiteral("INTEGER UNSIGNED")
                                                         : QStringLiteral("INTEGER"));
}

QString TStructureChampCardinal::GetValeur() const { return QString::number(FValeur); }

QString TStructureChampInteger::GetDeclaration() const { return AvecNullInterdit(QStringLiteral("INTEGER")); }

QString TStructureChampInteger::GetValeur() const { return QString::number(FValeur); }

TStructureIndex::TStructureIndex(const QString& ANom, bool AUnique, std::initializer_list<TStructureChamp*> AChamps)
    : FNom(ANom), FChamps(AChamps), FUnique(AUnique) {}

TStructureChamp* TStructureIndex::GetChamp(int32_t AIndex) const {
    return AIndex >= 0 && AIndex < NombreChamps() ? FChamps[std::size_t(AIndex)] : nullptr;
}

TStructureContraintePK::TStructureContraintePK(const QString& ANom, std::initializer_list<TStructureChamp*> AChamps)
    : FNom(ANom), FChamps(AChamps) {}

TStructureChamp* TStructureContraintePK::GetChamp(int32_t AIndex) const {
    return AIndex >= 0 && AIndex < NombreChamps() ? FChamps[std::size_t(AIndex)] : nullptr;
}

TStructureTable::TStructureTable(const QString& ANom, TypeFormatSpecifiqueSQL AFormat)
    : FNom(ANom), FFormat(AFormat), FChamps(Creer<TArrayOfObject>()), FChampsParNom(false, false) {
    FChamps->SetLibererElements(true);
}

TStructureTable::~TStructureTable() {
    FClePrimaire.reset();
    FIndex.clear();
    FChampsParNom.Vider();
    FChamps->Detruire();
}

void TStructureTable::AjouterChamp(TStructureChamp* AChamp) {
    if (!AChamp)
        return;
    AChamp->SetFormatSQLST(FFormat);
    FChamps->Ajouter(AChamp);
    FChampsParNom.SetValeur(AChamp->Nom(), AChamp);
}

int32_t TStructureTable::NombreChamps() const { return FChamps->NombreElements(); }

TStructureChamp* TStructureTable::Champ(int32_t AIndice) const {
    return static_cast<TStructureChamp*>(FChamps->GetElement(AIndice));
}

TStructureChamp* TStructureTable::ChampDeNom(const QString& ANom) const {
    return static_cast<TStructureChamp*>(FChampsParNom.GetValeur(ANom));
}

int32_t TStructureTable::AjouterIndex(TStructureIndex* AIndex) {
    FIndex.emplace_back(AIndex);
    return NombreIndex() - 1;
}

TStructureIndex* TStructureTable::Index(int32_t AIndice) const {
    return AIndice >= 0 && AIndice < NombreIndex() ? FIndex[std::size_t(AIndice)].get() : nullptr;
}

void TStructureTable::SetClePrimaire(TStructureContraintePK* ACle) { FClePrimaire.reset(ACle); }

} // namespace vsm
