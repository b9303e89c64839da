#include "services/people/ExceptionsServices.h"

#include "platform/rtl/NomDeClasse.h"
#include "services/people/ServiceAmb_Substitut.h"
#include "store/xi/XiClientServeur.h"

namespace vsm {

QString NomClasseTable(const TXiClientServeur_* ATable) {
    return ATable ? NomDeClasse(typeid(*ATable)) : QString();
}

EContenuArticleAvecRefInvalide::EContenuArticleAvecRefInvalide(const TXiClientServeur_* ATableXi)
    : EExceptionSerialisable(
          QStringLiteral("Article %1 spécifié avec références invalides").arg(NomClasseTable(ATableXi))),
      FClasseXi(NomClasseTable(ATableXi)) {}

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FClasseXi);
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(FClasseXi);
}

EReferenceInvalide::EReferenceInvalide(const TXiClientServeur_* ATableXi, const QString& APrefixe, uint32_t ANumero)
    : EExceptionSerialisable(QStringLiteral("Référence %1 %2 invalide lors de : %3")
                                 .arg(NomClasseTable(ATableXi))
                                 .arg(ANumero)
                                 .arg(APrefixe)),
      FClasseXi(NomClasseTable(ATableXi)), FNumero(ANumero) {}

void EReferenceInvalide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FClasseXi);
    AFormateur->EcrireCardinal(FNumero);
}

void EReferenceInvalide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(FClasseXi);
    AFormateur->LireCardinal(FNumero);
}

TypeDomaine EAmenagementDomaineFerie::DomaineConflit() const {
    TypeDomaine domaine(FSemainesConflit);
    domaine.FEmpty = 0;
    return domaine;
}

void EAmenagementDomaineFerie::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EOperationNonApplicable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireValeur(&FSemainesConflit, &TypeInfoTypeDomaineHebdomadaire);
}

void EAmenagementDomaineFerie::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EOperationNonApplicable::Deserialiser(AFormateur, AFormat);
    AFormateur->LireValeur(&FSemainesConflit, &TypeInfoTypeDomaineHebdomadaire);
}

void DeclarerExceptionsServices() {
    for (const TClasseExceptionSerialisable* c : {
             &EArgumentInvalide::Classe,
             &EContenuArticleAvecRefInvalide::Classe,
             &EReferenceInvalide::Classe,
             &EOperationNonApplicable::Classe,
             &EAmenagementDomaineFerie::Classe,
             &EErreurAnormale::Classe,
             &EErreurPoseSubstitut::Classe,
             &EErreurPoseSubstitutGeneral::Classe,
             &EErreurDeplacerSolidairementPoseSubstituts::Classe,
             &EErreurPoseSubstitutFairePlace::Classe,
         })
        EExceptionSerialisable::DeclarerMetaInfoClasse(c);
}

} // namespace vsm
