// Loading of tracing pictures (JPEG, BMP, ICO, EMF, WMF), chosen by the file's extension.
#pragma once
