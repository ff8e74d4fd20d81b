/* Loads a PNG font with libtcod as a grid of COLUMNS x ROWS tiles, tile i standing for
 * code i, and writes each tile as libtcod holds it: the tile's width and height as two
 * little-endian 32-bit numbers, then every tile's pixels, red, green, blue, alpha.
 *   tcod_tiles PNG COLUMNS ROWS OUT */
#include <libtcod.h>

#include <stdio.h>
#include <stdlib.h>

static void put32(FILE* out, int value)
{
    for (int i = 0; i < 4; ++i)
        fputc((value >> (8 * i)) & 0xFF, out);
}

int main(int argc, char** argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: tcod_tiles PNG COLUMNS ROWS OUT\n");
        return 2;
    }
    const int columns = atoi(argv[2]);
    const int rows = atoi(argv[3]);
    const int count = columns * rows;
    int* charmap = malloc(sizeof(int) * (size_t)count);
    for (int i = 0; i < count; ++i)
        charmap[i] = i;
    TCOD_Tileset* tileset = TCOD_tileset_load(argv[1], columns, rows, count, charmap);
    free(charmap);
    if (!tileset) {
        fprintf(stderr, "libtcod cannot load %s: %s\n", argv[1], TCOD_get_error());
        return 1;
    }
    const int width = TCOD_tileset_get_tile_width_(tileset);
    const int height = TCOD_tileset_get_tile_height_(tileset);
    FILE* out = fopen(argv[4], "wb");
    if (!out)
        return 1;
    put32(out, width);
    put32(out, height);
    TCOD_ColorRGBA* tile = malloc(sizeof(TCOD_ColorRGBA) * (size_t)(width * height));
    int status = 0;
    for (int i = 0; i < count && status == 0; ++i) {
        if (TCOD_tileset_get_tile_(tileset, i, tile) < 0) {
            fprintf(stderr, "libtcod has no tile %d: %s\n", i, TCOD_get_error());
            status = 1;
            break;
        }
        fwrite(tile, sizeof(TCOD_ColorRGBA), (size_t)(width * height), out);
    }
    free(tile);
    TCOD_tileset_delete(tileset);
    return fclose(out) == 0 ? status : 1;
}
