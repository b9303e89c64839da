#pragma once
// The external files of a base: each article names a file by its kind and its
// path below the kind's root folder, with the size and MD5 fingerprint it had
// when recorded, so that a file changed on disk is told apart.

#include "model/tables/decl/FichiersExternes.h"
#include "store/net/FichiersExternes.h"

#include <memory>

namespace vsm {

class TFluxMemoire;

class TXiFichierExterne : public TXiFichierExterne_Base {
public:
    using TXiFichierExterne_Base::TXiFichierExterne_Base;

    // The provider of the configuration; the school base sets it once its tables exist.
    void SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne> AInstanciateur);
    // Drops the kept configuration and initialises a new one with the base's path.
    void InitialiserConfiguration(const QString& ACheminBase);

    // Empty without configuration.
    const TTableGenresFichierExterne& Genres();
    void GetRepertoireTravail(QString& ARepertoire);
    // Empty for a kind the configuration does not know.
    QString GetRepertoireRacine(uint32_t AGenre);
    QString GetSousRepertoireGenre(uint32_t AGenre);
    QString GetRepertoireRacinePrincipal(uint32_t AGenre);

    bool Existe(uint32_t AGenre, const QString& ACheminRelatif);
    // In the order of their relative paths.
    TCardinalDynArray NumerosDuGenre(uint32_t AGenre);
    // The name after the last separator; empty when the article does not exist.
    QString GetNomFichier(uint32_t ANumero) const;
    // The file's full path; empty when the article does not exist or when its
    // relative path would leave the kind's root folder.
    QString GetCheminComplet(uint32_t ANumero);
    // With the sub-folder: the path below the main root; without: the relative path.
    QString GetChemin(uint32_t ANumero, bool AAvecSousRepertoire);
    // AChemin without the folder's length (and its final separator).
    static QString CheminRelatifDe(const QString& ACheminComplet, const QString& ARepertoire);

    // The file's content positioned at 0, checked against the article; raises
    // a file result (6 no article, 2 no file, 3 locked, 5 read error, 4 changed, 1 other).
    std::unique_ptr<TFluxMemoire> ChargerFichier(uint32_t ANumero);
    // AValide: the file exists and matches its article. False when the check
    // itself failed (AValide then says only whether the file exists). Never raises.
    bool VerifierFichier(uint32_t ANumero, bool& AValide);

private:
    IConfigurationFichierExterne* Configuration();
    const TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre);
    // Raises 4 when the stream's size or fingerprint differs from the article.
    static void ComparerAuContenu(const TypeFichierExterne& AArticle, TFluxMemoire& AFlux);

    IPtr<IInstanciateurConfigurationFichierExterne> FInstanciateurConfiguration;
    IPtr<IConfigurationFichierExterne> FConfiguration;
};

} // namespace vsm
