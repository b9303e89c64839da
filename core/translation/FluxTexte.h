#pragma once
// Whole texts read from and written to streams, files, memory and resources in
// one call. Reading detects a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark
// and otherwise decodes with the default encoding given; writing replaces the
// whole content and starts with the encoding's byte-order mark, if it has one.
// Also: line-break normalisation, HTML line breaks, wrapping, and the entity
// conversions of texts.

#include "core/system/FluxFichier.h"
#include "core/translation/EntitesSgml.h"
#include "platform/rtl/Encodages.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// Sizes are in bytes, byte-order mark included. AEncodageParDefaut null means
// the system code page (Windows-1252). AEncodageEffectif receives the encoding
// used (a shared one, or the default); an encoding it held that is not a
// shared one is freed first. An empty stream leaves it alone and answers 0.
int64_t LireContenuFlux(TFlux& AFlux, QString& AContenu, TEncoding* AEncodageParDefaut);
int64_t LireContenuFlux(TFlux& AFlux, QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
// Empties the stream, then writes the mark and the text (nothing at all for an
// empty text); answers the bytes written. A short write raises EWriteError.
int64_t EcrireContenuFlux(TFlux& AFlux, const QString& AContenu, TEncoding* AEncodage);

class TFichierTexte : public TFluxFichier {
public:
    using TFluxFichier::TFluxFichier;
    int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut) {
        return LireContenuFlux(*this, AContenu, AEncodageParDefaut);
    }
    int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif) {
        return LireContenuFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
    }
    int64_t EcrireContenu(const QString& AContenu, TEncoding* AEncodage) {
        return EcrireContenuFlux(*this, AContenu, AEncodage);
    }
};

class TFluxMemoireTexte : public TFluxMemoire {
public:
    using TFluxMemoire::TFluxMemoire;
    int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut) {
        return LireContenuFlux(*this, AContenu, AEncodageParDefaut);
    }
    int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif) {
        return LireContenuFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
    }
    int64_t EcrireContenu(const QString& AContenu, TEncoding* AEncodage) {
        return EcrireContenuFlux(*this, AContenu, AEncodage);
    }
};

// "Ressource <nom> introuvable"
VSM_EXCEPTION(EResNotFound, Exception)

// A resource of the program, read only: the resource file ":/<type>/<name>".
class TRessourceTexte : public TFluxMemoire {
public:
    // AModule is kept for the original form of the call; resources all live in the program.
    TRessourceTexte(void* AModule, const QString& ANomRessource, const QString& ATypeRessource);
    int64_t Write(const void*, int64_t) override { return 0; }
    bool SetSize(int64_t) override { return false; }
    int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut) {
        return LireContenuFlux(*this, AContenu, AEncodageParDefaut);
    }
    int64_t LireContenu(QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif) {
        return LireContenuFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
    }
};

enum TypeRetourLigne : uint8_t { RL_LF = 0, RL_CRLF = 1 };
inline constexpr TypeRetourLigne RetourLigneParDefaut = RL_CRLF;
// LF, or CR LF.
QString TexteRetourLigne(TypeRetourLigne AStyle);

// Every CR LF, lone CR and lone LF becomes one line break of the style.
QString AjusterRetoursLigne(const QString& ATexte, TypeRetourLigne AStyle = RetourLigneParDefaut);
// Every CR LF becomes "<br>" and CR LF.
QString RemplacerRetoursLigneParBr(const QString& ATexte);
// Lines of at most AEcart characters: existing separators stay, a line breaks
// after its last blank within the width (the blank ends the line), a longer
// word is cut at the width. A width below 1 leaves the text unchanged.
QString CouperEnLignes(const QString& ATexte, int AEcart, const QString& ASeparateur);
QString CouperEnLignes(const QString& ATexte, int AEcart, TypeRetourLigne AStyle = RetourLigneParDefaut);

// "&" first, then "<", ">" and, when asked, the double quote, become entities.
QString RemplacerCaracteresParEntites(const QString& ATexte, bool AAvecGuillemets);
// Every entity becomes its character; with AGarderAscii the entities of
// characters below 128 stay (named when the table names them).
QString RemplacerEntitesParCaracteres(const QString& ATexte, const TEntitesSgml& ATable, bool AGarderAscii);
// Each character the encoding cannot hold becomes its entity.
QString RemplacerCaracteresNonEncodables(const QString& ATexte, TEncoding* AEncodage, const TEntitesSgml& ATable);

} // namespace vsm
