#include "model/tables/TableAmb_RelationAssouplissementMatiereRessource.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Matiere.h"

namespace vsm {

uint32_t TXiRelationAssouplissementMatiereRessource_Base::GetNumeroParOrigine(
    TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine) {
    TypeRelationAssouplissementMatiereRessource cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

void TXiRelationAssouplissementMatiereRessource_Base::GetNumerosParClasse(uint32_t ANumeroClasse,
                                                                          TCardinalDynArray& ANumeros) {
    TypeRelationAssouplissementMatiereRessource cle;
    cle.GenreRessource = TypeGenreRessource::Classe;
    cle.NumeroRessource = ANumeroClasse;
    ANumeros = FIndexRessource->ChercherNumeros(cle, 2);
}

void TXiRelationAssouplissementMatiereRessource_Base::GetNumerosParNumeroMatiere(uint32_t ANumeroMatiere,
                                                                                 TCardinalDynArray& ANumeros) {
    TypeRelationAssouplissementMatiereRessource cle;
    cle.NumeroMatiere = ANumeroMatiere;
    ANumeros = FIndexMatiere->ChercherNumeros(cle, 1);
}

void TXiRelationAssouplissementMatiereRessource::DeclarerReferences() {
    TXiAvecNumerosConserves::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("GenreRessource"),
                              QStringLiteral("NumeroRessource"));
}

bool TXiRelationAssouplissementMatiereRessource::EstRelationVide(
    const TypeRelationAssouplissementMatiereRessource& ARecord) const {
    return ARecord.Diagnostic == TypeDiagnosticEDT::DiagAucun && ARecord.GenreRessource == TypeGenreRessource::Classe &&
           ARecord.NumeroRessource == XiClasse()->NumeroClasseVide() &&
           ARecord.NumeroMatiere == XiMatiere()->GetNumeroMatiereParDefaut();
}

} // namespace vsm
