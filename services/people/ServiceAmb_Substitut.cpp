#include "services/people/ServiceAmb_Substitut.h"

#include "core/meta/Flux.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Cours.h"
#include "services/people/ExceptionsServices.h"

namespace vsm {

namespace {

// The name under which a base files its course table.
const char* const cNomTableCours = "Cours";

} // namespace

QString EErreurPoseSubstitutGeneral::MessageDesConditions(const TypeObstaclesSuperposition& AConditions) {
    QStringList phrases;
    if (AConditions.Contient(rasRessourceAbsente))
        phrases << QStringLiteral("Certains profs sont absents");
    if (AConditions.Contient(rasJourFerie))
        phrases << QStringLiteral("Présence de jour férié");
    QString message;
    if (!(AConditions == TypeObstaclesSuperposition{rasRessourceAbsente}))
        message = QStringLiteral("Certains cours gênants ne sont pas dépositionnables\r\n");
    return message + phrases.join(QStringLiteral("\r\n"));
}

EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral(TBaseXiAmb* ABase, const std::vector<uint32_t>& ACoursGenants,
                                                         const TypeObstaclesSuperposition& AConditionsBloquantes)
    : EErreurPoseSubstitut(MessageDesConditions(AConditionsBloquantes)),
      FTableCOurs(ABase ? ABase->GetTableDeClasse<TXiCours>() : nullptr), FConditionsBloquantes(AConditionsBloquantes),
      FCoursGenants(ACoursGenants) {}

void EErreurPoseSubstitutGeneral::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurPoseSubstitut::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(QString::fromLatin1(cNomTableCours));
    AFormateur->EcrireWord(FConditionsBloquantes.Bits);
    AFormateur->EcrireInteger(int32_t(FCoursGenants.size()));
    for (uint32_t cours : FCoursGenants)
        AFormateur->EcrireCardinal(FTableCOurs ? FTableCOurs->IdentDeNumeroVerifie(cours) : 0);
}

void EErreurPoseSubstitutGeneral::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurPoseSubstitut::Deserialiser(AFormateur, AFormat);
    QString nom;
    AFormateur->LireChaine(nom);
    TBaseXiAmb* base = BaseAmbCourante();
    FTableCOurs = base ? dynamic_cast<TXiCours*>(base->TableDeNom(nom.toLatin1().constData())) : nullptr;
    AFormateur->LireWord(FConditionsBloquantes.Bits);
    int32_t nombre = 0;
    AFormateur->LireInteger(nombre);
    // Each course takes at least a byte: a count beyond what the stream holds is damage.
    if (nombre < 0 || (AFormateur->Flux() && int64_t(nombre) > AFormateur->Flux()->Restant()))
        throw EErreurAnormale(QStringLiteral("Nombre de cours gênants invalide : %1").arg(nombre));
    if (nombre > 0 && !FTableCOurs)
        throw EErreurAnormale(QStringLiteral("Table %1 introuvable dans la base courante").arg(nom));
    FCoursGenants.clear();
    FCoursGenants.reserve(size_t(nombre));
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        AFormateur->LireCardinal(ident);
        FCoursGenants.push_back(FTableCOurs->NumeroDIdentVerifie(ident));
    }
}

void EErreurPoseSubstitutFairePlace::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurPoseSubstitutGeneral::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireCardinal(FEmplacement.Place);
    AFormateur->EcrireCardinal(FEmplacement.Duree);
    AFormateur->EcrireInteger(int32_t(FEmplacement.Periode));
    AFormateur->EcrireValeur(&FEmplacement.Domaine.FSemaines, &TypeInfoTypeDomaineHebdomadaire);
}

void EErreurPoseSubstitutFairePlace::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurPoseSubstitutGeneral::Deserialiser(AFormateur, AFormat);
    AFormateur->LireCardinal(FEmplacement.Place);
    AFormateur->LireCardinal(FEmplacement.Duree);
    int32_t periode = 0;
    AFormateur->LireInteger(periode);
    if (periode < int32_t(TypeGenrePeriode::SemaineA) || periode > int32_t(TypeGenrePeriode::SemaineQ))
        throw EErreurAnormale(QStringLiteral("Période invalide : %1").arg(periode));
    FEmplacement.Periode = TypeGenrePeriode(periode);
    AFormateur->LireValeur(&FEmplacement.Domaine.FSemaines, &TypeInfoTypeDomaineHebdomadaire);
    FEmplacement.Domaine.FEmpty = 0;
}

} // namespace vsm
